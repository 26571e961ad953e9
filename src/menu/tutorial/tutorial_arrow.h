#pragma once

#include "core/engine_names.h"
#include "engine/ui/widget.h"

namespace corvane {

namespace engine {
class Drawable;
}

/// A bobbing pointer at what to press next. It starts switched off and fades in whenever it comes into view, so the
/// arrow on a closed menu waits for that to open.
class TutorialArrow : public engine::Widget {
public:
    enum class From { Above, Left };

    /// On the screen, pointing at its parent.
    explicit TutorialArrow(From side = From::Above);
    /// In the world, with its tip so far from its parent.
    explicit TutorialArrow(Vec2 tip);

    void FadeIn();
    /// Ends with the arrow switched off, at once if it is not in view.
    void FadeOut();

private:
    void OnEnable() override { FadeIn(); }
    void OnDisable() override;
    void OnUpdate() override;
    void Fade(const Curve& curve, Action onFinish);

    Node* picture = nullptr;
    /// The picture, if it is in the world.
    engine::Drawable* sprite = nullptr;
    /// From the rest position to the top of a bob.
    Vec2 bob{};
    bool isLeaving = false;
};

} // namespace corvane
