/*
 * Draws a meter from two sprites and moves its value and its maximum. Each of the two has its own
 * glide, which is stopped before a new target or a forced value takes over, so two routines never
 * write to one quantity. Changes end in Refresh, which stretches the fill to the present share.
 */
#include "feedback/effects/bars/sprite_slider.h"

#include "engine/graphics/sprite_renderer.h"
#include "feedback/effects/overlay.h"

namespace corvane {

namespace {

// Guards only the constructor's argument. A later maximum may still be 0, which Share treats as
// full.
constexpr float MIN_MAX_VALUE = 0.0001f;
constexpr const char* TRACK = "effects/bar_track";
/// Its pivot is at its left end.
constexpr const char* FILL = "effects/bar_fill";

Vec2 WorldSize(Sprite sprite)
{
    return sprite.ViewBox().Size() / Sprite::UNITS_PER_WORLD_UNIT;
}

} // namespace

Vec2 SpriteSlider::TrackSize()
{
    return WorldSize(Sprite::Named(TRACK));
}

SpriteSlider::SpriteSlider(Colour fillColour, const Curve& lerpRate, float maxValue)
    : lerpRate(lerpRate),
      maxValue{std::max(maxValue, MIN_MAX_VALUE)},
      trackSprite(Add<engine::SpriteRenderer>(Sprite::Named(TRACK), Overlay::BAR_LAYER)),
      fillSprite(Add<engine::SpriteRenderer>(Sprite::Named(FILL), Overlay::BAR_LAYER))
{
    trackSprite.lit = fillSprite.lit = false;
    fillSprite.colour = fillColour;
    // Centres the fill on the meter although its pivot is at the left: a width of 2 puts that end
    // at -1.
    fillSprite.position.x = -WorldSize(fillSprite.GetSprite()).x / 2;
    Refresh();
}

void SpriteSlider::SetOpacity(float opacity)
{
    // Replaces whatever alpha the fill colour came with.
    trackSprite.colour.a = fillSprite.colour.a = opacity;
}

float SpriteSlider::GetOpacity() const
{
    return trackSprite.colour.a;
}

void SpriteSlider::Begin(Quantity& quantity, float target)
{
    quantity.glide.Stop();
    quantity.glide = StartRoutine(Glide(&quantity.now, target));
}

void SpriteSlider::Force(Quantity& quantity, float target)
{
    quantity.glide.Stop();
    quantity.now = target;
    Refresh();
}

Routine SpriteSlider::Glide(float* quantity, float target)
{
    // The start is kept so that the curve covers the whole way: from 0 to 10, a rate of 0.25 gives
    // 2.5.
    const float from = *quantity;
    for (float timePassed = 0; *quantity != target; timePassed += Time::Delta()) {
        *quantity = Lerp(from, target, lerpRate.Evaluate(timePassed));
        Refresh();
        co_await NextFrame();
    }
}

void SpriteSlider::Refresh()
{
    fillSprite.scale.x = Share();
}

} // namespace corvane
