#pragma once

#include "core/engine_names.h"

namespace corvane {

namespace engine {
class Drawable;
class Widget;
} // namespace engine

/// Timed changes of place, size and opacity. Each returns a routine for the caller to start or await. One that is
/// stopped early, or whose object goes, leaves things where they are and calls nothing.
namespace Utilities::Animation {

/// From (0, 0) to (1, 1).
inline const Curve linearCurve = Curve::Linear(0, 0, 1, 1);

/// A move in game time. The curve is read at the elapsed share of `duration`, and the move ends, exactly on its
/// target, as soon as the curve reaches 1. With nowhere to go it finishes at once, without its delay.
struct Move {
    Curve animationCurve = linearCurve;
    float duration = 1;
    float delay = 0;
    Action executeOnFinish;
};

/// Moves the local position. With a duration of 0 it jumps there and does not call `executeOnFinish`.
Routine Animate(Node* objectToMove, Vec2 startPos, Vec2 targetPos, Move move);
/// Slides a widget; the positions are offsets from its place.
Routine Animate(engine::Widget* rectToMove, Vec2 startPos, Vec2 targetPos, Move move);
Routine ScaleAnimation(Node* objectToScale, Vec2 startScale, Vec2 targetScale, Move move);

/// A fade along a curve of opacity over seconds, which lasts until the curve's last key.
struct Fade {
    /// 0 shows the curve's last value from the first step on.
    float timeScale = 1;
    float delay = 0;
    Action executeOnFinish;
    /// Runs in real time.
    bool ignoreTimeScale = false;
};

/// For a group, an image or a label of the screen.
Routine OpacityFade(engine::Widget* canvasGroup, Curve fadeCurve, Fade fade = {});
/// For a sprite or a text of the world.
Routine OpacityFade(engine::Drawable* spriteObject, Curve fadeCurve, Fade fade = {});

} // namespace Utilities::Animation

namespace Animation = Utilities::Animation;

} // namespace corvane
