/*
 * Fades a group of lamps by writing one alpha to all of them. Enabling the node starts the
 * fade-in, FadeOut starts the way back, and the end of that fade disables the node.
 */
#include "feedback/lights/light_group.h"

#include "engine/graphics/light.h"

#include <cmath>

namespace corvane {

LightGroup::LightGroup(const LightGroupData& data) : kind(LightData::Get().kinds.at(data.kind))
{
    for (const Vec2 place : data.at) {
        auto& light = Add<engine::Light>(kind.colour, kind.radius);
        light.position = place;
        light.intensity = kind.intensity;
        lights.push_back(&light);
    }
    SetActive(false);
}

// The lit hours may run past midnight. On at 18 and off at 6 takes the second case: 23 and 3 are
// lit, 12 is not. Equal hours take it too, and there it holds for every hour.
bool LightGroup::IsLitAt(int hour) const
{
    const int on = TurnOnHour();
    const int off = TurnOffHour();
    return on < off ? hour >= on && hour < off : hour >= on || hour < off;
}

void LightGroup::FadeOut()
{
    fadeTimePassed = 0;
    CurrentState = LightState::TurningOff;
}

void LightGroup::SetOpacity(float opacity)
{
    for (engine::Light* light : lights)
        light->colour.a = opacity;
}

void LightGroup::OnEnable()
{
    CurrentState = LightState::TurningOn;
    fadeTimePassed = 0;
    timePassed = -CosmeticRandom().Range(0.0f, kind.maxRandomFlickerDelay);
}

void LightGroup::OnDisable()
{
    CurrentState = LightState::Off;
    SetOpacity(0);
}

void LightGroup::OnUpdate()
{
    // A steady lamp keeps the alpha that the last update of its fade-in wrote.
    if (CurrentState == LightState::On && !kind.flicker)
        return;
    const Curve& flicker = LightData::Get().flickerCurve;
    SetOpacity((kind.flicker ? flicker.Evaluate(timePassed) : 1) * AdvanceFade());
    // fmod keeps the sign of its first argument, so a clock still below 0 counts up through 0
    // instead of wrapping to the flicker's end.
    timePassed = std::fmod(timePassed + Time::Delta(), flicker.Duration());
}

float LightGroup::AdvanceFade()
{
    if (CurrentState == LightState::On || CurrentState == LightState::Off)
        return CurrentState == LightState::On ? 1 : 0;
    const bool isComingOn = CurrentState == LightState::TurningOn;
    const Curve& fade = isComingOn ? LightData::Get().fadeInCurve : LightData::Get().fadeOutCurve;
    // Takes the time before this frame's step, so a fade's first update shows its curve at 0.
    const float time = std::exchange(fadeTimePassed, fadeTimePassed + Time::Delta());
    if (time >= fade.Duration() && isComingOn)
        CurrentState = LightState::On;
    else if (time >= fade.Duration())
        FinishFadeOut();
    return fade.Evaluate(time);
}

} // namespace corvane
