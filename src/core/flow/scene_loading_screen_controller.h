#pragma once

#include "core/singleton.h"
#include "engine/ui/widget.h"

#include <optional>

namespace corvane {

class LerpedSlider;

/// The screen that covers a change of scene. Each scene has its own, as the last child of its canvas, and begins
/// behind it. Its fades run in real time.
class SceneLoadingScreenController : public Singleton<SceneLoadingScreenController, engine::Widget> {
public:
    SceneLoadingScreenController();

    /// Hands this screen's operations to the scene controller, and uncovers the scene: with a fade if it was
    /// entered from another, else at once.
    void ConnectToSceneController();

    void FadeIn();
    void FadeOut();
    void SetInvisible();
    void SetLoadingOperation(float progress) { loadingProgress = progress; }
    float GetFadeInDuration() const;
    float GetFadeOutDuration() const;
    bool IsBlocking() const { return takesTouches; }

    template <class Owner, class Listener>
    void AddOnFadeOutFinishedListener(Owner* owner, Listener listener)
    {
        onLoadScreenFadeOutFinished.Add(owner, listener);
    }

    Event<> onLoadScreenFadeOutFinished;

private:
    void OnUpdate() override;
    void FinishFadeOut();

    Ref<LerpedSlider> loadingBar;
    std::optional<float> loadingProgress;
    bool fadingIn = false;
};

} // namespace corvane
