/*
 * Moves a slider's value and maximum to their targets over several frames. Begin notes the start
 * and target, OnUpdate advances each glide along LERP_RATE, and Force sets the target at once.
 * Both glides share this code through pointers to the getters and setters of Slider, and a pace of
 * 0 means standing still.
 */
#include "core/kit/lerped_slider.h"

#include "core/kit/theme.h"

namespace corvane {

namespace {

const Curve LERP_RATE = Curve::EaseOut(0, 0, 0.4f, 1);

} // namespace

LerpedSlider::LerpedSlider(Colour fillColour)
    : Slider({.track = Sprite::Named("ui/meter_track"),
              .fill = Sprite::Named("ui/meter_fill"),
              .fillColour = fillColour,
              .inset = Theme::METER_INSET})
{
}

void LerpedSlider::Begin(Glide& glide, float target)
{
    const float present = (this->*glide.get)();
    // A target equal to the present value also ends a glide that was heading elsewhere.
    if (!IsActive() || target == present)
        return Force(glide, target);
    glide.from = present;
    glide.target = target;
    glide.timePassed = 0;
    ++glide.pace;
}

void LerpedSlider::Force(Glide& glide, float target)
{
    glide.pace = 0;
    (this->*glide.set)(target);
}

void LerpedSlider::OnUpdate()
{
    // The maximum goes first, since it limits the value.
    for (Glide* glide : {&maxValue, &value}) {
        if (glide->pace == 0)
            continue;
        // Pace multiplies time: after two settings, a frame of 0.05 seconds counts as 0.1. The
        // curve reaches its end at 0.4.
        glide->timePassed += Time::Delta() * static_cast<float>(glide->pace);
        (this->*glide->set)(Lerp(glide->from, glide->target, LERP_RATE.Evaluate(glide->timePassed)));
        if ((this->*glide->get)() == glide->target)
            glide->pace = 0;
    }
}

void LerpedSlider::OnDisable()
{
    // Otherwise it would reopen showing a value from halfway.
    for (Glide* glide : {&maxValue, &value})
        if (glide->pace > 0)
            Force(*glide, glide->target);
}

} // namespace corvane
