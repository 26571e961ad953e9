/*
 * Switches the registered light groups by the hour and sets the camera's light from the time of
 * day. The groups are gone through again at every new hour and whenever some are added, so a group
 * added in the middle of an hour is right at once.
 */
#include "feedback/lights/light_controller.h"

#include "core/constants/global_variables.h"
#include "core/time/time_controller.h"
#include "core/util/list_tools.h"
#include "engine/graphics/camera.h"

namespace corvane {

void LightController::OnStart()
{
    TimeController::Instance()->AddHourlyListener(this, &LightController::OnNewHour, true);
    RefreshSunColour();
}

void LightController::OnNewHour(int, int)
{
    RefreshAllLights();
}

void LightController::AddLights(const std::vector<LightGroup*>& lightGroups)
{
    for (LightGroup* group : lightGroups)
        ListTools::AddOnce(lightsToControl, group);
    RefreshAllLights();
}

void LightController::RemoveLights(const std::vector<LightGroup*>& lightGroups)
{
    for (LightGroup* group : lightGroups) {
        std::erase(lightsToControl, group);
        // A removed group goes dark at once, without the fade, as later refreshes no longer reach
        // it.
        group->SetActive(false);
    }
}

void LightController::RefreshAllLights()
{
    // Empty entries must go first, because the loop dereferences each one.
    std::erase(lightsToControl, nullptr);
    const int hour = TimeController::Instance()->currentHour;
    for (LightGroup* group : lightsToControl)
        group->IsLitAt(hour) ? TurnOnLightGroup(*group) : TurnOffLightGroup(*group);
}

void LightController::TurnOnLightGroup(LightGroup& lightGroup)
{
    lightGroup.SetActive(true);
}

void LightController::TurnOffLightGroup(LightGroup& lightGroup)
{
    // This is called every hour for unlit groups too, so only those on or coming on may start a
    // fade.
    if (lightGroup.CurrentState == LightState::TurningOn || lightGroup.CurrentState == LightState::On)
        lightGroup.FadeOut();
}

void LightController::RefreshSunColour() const
{
    const TimeController& clock = *TimeController::Instance();
    const LightData& data = LightData::Get();
    // Half way through hour 6 this is 6.5, which lets the colours glide instead of jumping on the
    // hour.
    const float hour =
        static_cast<float>(clock.currentHour) + clock.TimePassedThisHour / GlobalVariables::SECONDS_PER_HOUR;
    const engine::Gradient& cycle = clock.IsHordeNight() ? data.hordeNightCycleGradient : data.dayNightCycleGradient;
    const Colour sun = cycle.Evaluate(hour / GlobalVariables::HOURS_PER_DAY);

    engine::Camera& camera = *engine::Camera::Main();
    camera.glow = data.glowByHour.Evaluate(hour);
    camera.ambient = Lerp((sun * sunIntensity).WithAlpha(1), Colour(), flash);
    // Uses the glow set just above, so that line must come first. A flash of 1 removes the
    // vignette altogether.
    camera.vignette = Lerp(Colour(), data.nightVignette, camera.glow * (1 - flash));
}

} // namespace corvane
