/*
 * Steps a position, a scale or an opacity once per frame in a coroutine. Both kinds of move share
 * RunMove, which a Track tells which field to write; both fades share RunFade, which writes
 * through a setter. The public functions only choose the track or the setter. After each wait the
 * loops look at their Ref again, so an object that has gone ends them without the finishing
 * action.
 */
#include "core/util/animation.h"

#include "engine/graphics/drawable.h"
#include "engine/ui/widget.h"

namespace corvane::Utilities::Animation {

namespace {

/// What differs between the three kinds of move.
struct Track {
    Vec2 Node::*value;
    const char* objectName;
    bool jumpsInNoTime = false;
};

void Finish(const Action& executeOnFinish)
{
    if (executeOnFinish)
        executeOnFinish();
}

Routine RunMove(Ref<Node> object, Track track, Vec2 start, Vec2 target, Move move)
{
    constexpr float SHORTEST_DURATION = 0.000001f;
    // Comes before the check for an object, so equal ends call the finishing action even for null,
    // and nothing is written.
    if (engine::NearlyEqual(start, target))
        co_return Finish(move.executeOnFinish);
    if (!object)
        co_return Log::Warning("{} value is null, no object was passed in", track.objectName);
    if (move.duration == 0 && !track.jumpsInNoTime) {
        Log::Warning("Animation attempted to use a duration of zero.");
        // Keeps the division by the duration below from being one by zero.
        move.duration = SHORTEST_DURATION;
    }

    (*object).*track.value = start;
    co_await Seconds(move.delay);
    for (float elapsed = 0; object;) {
        Vec2& value = (*object).*track.value;
        // Only a track with `jumpsInNoTime` can still have a duration of 0 here.
        if (move.duration == 0) {
            value = target;
            co_return;
        }
        elapsed += Time::Delta();
        value = Lerp(start, target, move.animationCurve.Evaluate(elapsed / move.duration));
        // Tests the value and not the time, so a curve that never comes to 1 keeps the routine
        // running while the object lives.
        if (engine::NearlyEqual(value, target)) {
            value = target;
            co_return Finish(move.executeOnFinish);
        }
        co_await NextFrame();
    }
}

Routine RunFade(Ref<Node> object, std::function<void(float)> setOpacity, Curve curve, Fade fade)
{
    if (!object)
        co_return Log::Warning("imageObject value is null, no object was passed in");

    // Shown before the delay, so that the object does not wait at its old opacity.
    setOpacity(curve.Evaluate(0));
    const engine::Wait delay = fade.ignoreTimeScale ? RealSeconds(fade.delay) : Seconds(fade.delay);
    co_await delay;
    for (float elapsed = 0; object;) {
        elapsed += fade.ignoreTimeScale ? Time::RealDelta() : Time::Delta();
        setOpacity(curve.Evaluate(fade.timeScale == 0 ? curve.Duration() : elapsed / fade.timeScale));
        if (elapsed >= curve.Duration())
            co_return Finish(fade.executeOnFinish);
        co_await NextFrame();
    }
}

} // namespace

Routine Animate(Node* objectToMove, Vec2 startPos, Vec2 targetPos, Move move)
{
    return RunMove(objectToMove, {&Node::position, "objectToMove", true}, startPos, targetPos, std::move(move));
}

Routine Animate(engine::Widget* rectToMove, Vec2 startPos, Vec2 targetPos, Move move)
{
    return RunMove(rectToMove, {&Node::position, "rectToMove"}, startPos, targetPos, std::move(move));
}

Routine ScaleAnimation(Node* objectToScale, Vec2 startScale, Vec2 targetScale, Move move)
{
    return RunMove(objectToScale, {&Node::scale, "objectToScale"}, startScale, targetScale, std::move(move));
}

Routine OpacityFade(engine::Widget* canvasGroup, Curve fadeCurve, Fade fade)
{
    // The bare pointer is used only after RunFade has found its Ref to the same widget alive.
    const auto setOpacity = [canvasGroup](float opacity) { canvasGroup->opacity = opacity; };
    return RunFade(canvasGroup, setOpacity, std::move(fadeCurve), std::move(fade));
}

Routine OpacityFade(engine::Drawable* spriteObject, Curve fadeCurve, Fade fade)
{
    // The colour is copied once, so each step changes nothing but its alpha. This runs before
    // RunFade can refuse null, hence the test.
    const auto setOpacity = [spriteObject, colour = spriteObject ? spriteObject->colour : Colour{}](float opacity) {
        spriteObject->colour = colour.WithAlpha(opacity);
    };
    return RunFade(spriteObject, setOpacity, std::move(fadeCurve), std::move(fade));
}

} // namespace corvane::Utilities::Animation
