#pragma once

#include "core/singleton.h"
#include "engine/scene/stage.h"

#include <optional>

namespace corvane {

/// A scene and the way to build it.
struct SceneField {
    std::string SceneName;
    engine::Stage::SceneBuilder build;
};

/// Performs every change of scene, behind the loading screen. It outlasts scenes.
/// A second request while a change is under way is ignored.
class SceneController : public Singleton<SceneController> {
public:
    /// Gives the load's progress, from 0 to LOAD_READY.
    using OnSceneLoadingAction = std::function<void(float)>;
    static constexpr float LOAD_READY = 0.9f;

    SceneController(SceneField menuScene, SceneField tutorialScene, SceneField gameScene);

    /// Opens the main menu at once, as the first scene of the process.
    void OpenFirstScene();
    void StartLoadingMenuScene() { StartLoading(menuScene); }
    void StartLoadingTutorialScene() { StartLoading(tutorialScene); }
    void StartLoadingGameScene() { StartLoading(gameScene); }
    bool IsChangingScene() const { return isChangingScene; }

    // Each scene hands in its own loading screen's operations; they are forgotten with it.
    void SetSceneLoadingUICallListener(Action call, float animationDuration);
    void SetOnSceneLoadingListener(OnSceneLoadingAction action) { onSceneLoadingAction = std::move(action); }
    /// Calls it at once, telling whether this scene was entered from another.
    void AddOnSceneLoadedListener(const std::function<void(bool)>& onSceneLoadedAction) const;

    bool IsMainMenuScene() const { return GetCurrentSceneName() == menuScene.SceneName; }
    bool IsTutorialScene() const { return GetCurrentSceneName() == tutorialScene.SceneName; }
    bool IsGameScene() const { return GetCurrentSceneName() == gameScene.SceneName; }
    bool PreviousSceneWasGameScene() const { return PreviousScene == gameScene.SceneName; }
    /// The menu is 0, the tutorial 1 and the game 2.
    int GetCurrentSceneIndex() const { return IsGameScene() ? 2 : IsTutorialScene() ? 1 : 0; }
    const std::string& GetCurrentSceneName() const { return engine::Stage::Current().SceneName(); }

    /// The names of the last two scenes that were changed to; the first scene of the process is not one.
    std::optional<std::string> CurrentScene;
    std::optional<std::string> PreviousScene;

    /// For the audio manager: fade everything out over so many seconds, and cut what is left.
    Event<float> soundsShouldFadeOut;
    Event<> soundsShouldStop;

private:
    void StartLoading(const SceneField& scene);
    Routine LoadAfterFade(const SceneField* scene);

    SceneField menuScene;
    SceneField tutorialScene;
    SceneField gameScene;
    Action onSceneLoadingUICall;
    OnSceneLoadingAction onSceneLoadingAction;
    float sceneLoadingAnimationDuration = 0;
    bool didLoadFromOtherScene = false;
    bool isChangingScene = false;
};

} // namespace corvane
