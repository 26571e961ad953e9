/*
 * Runs one weather event at a time. In an hour that begins without one, a single roll picks rain,
 * snow, drought or nothing, and the length and severity curve of the pick are generated at once
 * and stored in CurrentActiveWeatherEvent, the state that the other methods test. While it is set,
 * each frame reads the severity off that curve and drives the sky, sun, sounds and lightning
 * charge from it, until the clock reaches the end hour. A loaded event enters through the same
 * SetActiveWeatherEvent as a rolled one. Drought takes a shorter path: clouds and parched grass,
 * but no particles, sun offset or loop.
 */
#include "world/weather/weather_controller.h"

#include "core/achievements/games_service_manager.h"
#include "core/constants/global_variables.h"
#include "core/text/localisation_manager.h"
#include "core/text/notifications.h"
#include "core/time/time_controller.h"
#include "feedback/lights/light_controller.h"
#include "world/seasons/seasons_controller.h"
#include "world/weather/lightning_controller.h"
#include "world/weather/sky.h"
#include "world/weather/weather_data.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr float GRASS_FADE_SECONDS = 15;

// Any kind but rain and snow falls through to the drought odds, Normal included, so a caller needs
// a real event kind in hand.
const WeatherOdds& OddsOf(WeatherType type)
{
    const WeatherData& data = WeatherData::Get();
    return type == WeatherType::Raining ? data.rain : type == WeatherType::Snowing ? data.snow : data.drought;
}

} // namespace

WeatherController::WeatherController() : lightningController(Add<LightningController>()), sky(Add<Sky>())
{
    lightningController.buildingHit.Add(this, &WeatherController::OnBuildingHitByLightning);
}

void WeatherController::OnStart()
{
    TimeController::Instance()->AddHourlyListener(this, &WeatherController::OnNewHour);
}

WeatherType WeatherController::CurrentType() const
{
    return CurrentActiveWeatherEvent ? CurrentActiveWeatherEvent->weatherType : WeatherType::Normal;
}

void WeatherController::OnNewHour(int day, int)
{
    if (CurrentActiveWeatherEvent)
        return;
    // The odds curves cover one year, so the running day count is wrapped before they are read.
    const int relativeDay = day % GlobalVariables::DAYS_IN_A_YEAR;
    const auto chance = [relativeDay](WeatherType type) {
        return OddsOf(type).startProbabilityByDay.Evaluate(static_cast<float>(relativeDay));
    };
    const std::array<DistributedWeatherEvent, 3> events = {{
        {[&] { StartRainEvent(relativeDay); }, chance(WeatherType::Raining)},
        {[&] { StartSnowEvent(relativeDay); }, chance(WeatherType::Snowing)},
        {[&] { StartDroughtEvent(relativeDay); }, chance(WeatherType::Drought)},
    }};
    StartRandomWeatherEventByDistribution(events);
}

void WeatherController::StartRandomWeatherEventByDistribution(
    std::span<const DistributedWeatherEvent> distributionItemsArray)
{
    // One roll is held against the running sum of the chances. With 0.1, 0.2 and 0.05, a roll of
    // 0.25 passes 0.1 and stops at 0.3, the second item; a roll of 0.4 is above the total of 0.35
    // and starts nothing. The strict comparison keeps an item of chance 0 from ever being picked.
    const float roll = RulesRandom().Value();
    float sum = 0;
    for (const DistributedWeatherEvent& item : distributionItemsArray)
        if (sum += item.prob; roll < sum)
            return item.eventAction();
}

void WeatherController::StartDroughtEvent(int relativeDay)
{
    Notifications::Post(Text("0418"));
    StartEvent(WeatherType::Drought, relativeDay);
    DroughtGrassFadeIn();
}

void WeatherController::StartEvent(WeatherType type, int relativeDay)
{
    // The length is drawn first because the severity curve needs it to place its keys and its
    // closing zero.
    const int hourLength =
        GenerateEventHourLength(OddsOf(type).endProbabilityByDay.Evaluate(static_cast<float>(relativeDay)));
    SetActiveWeatherEvent(
        {type, TimeController::Instance()->GetCurrentDayHour(), hourLength, GenerateSeverityCurve(hourLength)});
}

int WeatherController::GenerateEventHourLength(float rateParameter)
{
    const WeatherData& data = WeatherData::Get();
    // Turns a uniform draw into an exponentially distributed length. At a rate of 0.1, a draw of
    // 0.5 gives 0.693 / 0.1, or 6.93 hours, which is cut to 6 and then raised to the minimum if
    // that is longer.
    const float hours = -std::log(1 - RulesRandom().Value()) / rateParameter;
    // The test is written so that an infinite or undefined draw gives the longest event.
    const bool fits = rateParameter > 0 && hours < static_cast<float>(data.eventMaxHourLength);
    return fits ? std::max(static_cast<int>(hours), data.eventMinHourLength) : data.eventMaxHourLength;
}

Curve WeatherController::GenerateSeverityCurve(int hourLength)
{
    const WeatherData& data = WeatherData::Get();
    const auto mean = [&](int section) {
        return data.meanSeverityDeviationByHoursFromStartOrEnd.Evaluate(static_cast<float>(section));
    };
    // A 3-hour event at a resolution of 2 has 6 sections: inner keys at 0.5 to 2.5 hours, between
    // zeros at 0 and 3.
    const int sections = hourLength * data.severityGenerationResolution;
    std::vector<Curve::Key> keys{{0, 0}};
    for (int i = 1; i < sections; ++i) {
        const float deviation = data.severityDeviationDeviationDistribution.Evaluate(RulesRandom().Value());
        // A random walk: each key starts from the clamped value of the one before. The first mean
        // is looked up by distance from the start and added, the second by distance from the end
        // and subtracted. Only inner keys are clamped, so the ends stay at 0 even when minSeverity
        // is higher.
        const float severity = keys.back().value + mean(i - 1) - mean(sections - i) + deviation;
        keys.push_back({static_cast<float>(i) / static_cast<float>(data.severityGenerationResolution),
                        std::clamp(severity, data.minSeverity, data.maxSeverity)});
    }
    keys.push_back({static_cast<float>(hourLength), 0});
    return Curve(std::move(keys));
}

void WeatherController::SetActiveWeatherEvent(const ActiveWeatherEvent& weatherEvent)
{
    // Normal stands for no event, so it is never stored; setting it ends whatever is running.
    if (weatherEvent.weatherType == WeatherType::Normal) {
        if (CurrentActiveWeatherEvent)
            EndActiveWeatherEvent();
        return;
    }
    // The event must be stored before the next two lines, as both the severity and the time passed
    // are worked out from it.
    CurrentActiveWeatherEvent = weatherEvent;
    CurrentSeverity = GetCurrentSeverity();
    sounds.Begin(weatherEvent, static_cast<float>(weatherEvent.hourLength) - CalculateTimeThroughCurrentEvent());
}

void WeatherController::LoadActiveWeatherEvent(const ActiveWeatherEvent& activeWeatherEvent)
{
    // A loaded drought shows its grass fully parched at once instead of fading in, and any other
    // kind clears it.
    ForceDroughtGrassOpacity(activeWeatherEvent.weatherType == WeatherType::Drought);
    SetActiveWeatherEvent(activeWeatherEvent);
}

void WeatherController::EndActiveWeatherEvent()
{
    Log::Info("Weather Event Ending");
    // IsDrought reads the current event, so this has to come before the reset below.
    if (IsDrought()) {
        DroughtGrassFadeOut();
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_quenched);
    }
    CurrentActiveWeatherEvent.reset();
    LightningCharge = 0;
    // The clouds keep their shadow, as the severity keeps its value.
    sky.DisableAllParticleSystems();
    LightController::Instance()->SetSunIntensityOffset(0);
    sounds.End();
}

float WeatherController::GetCloudOpacity() const
{
    return sky.GetCloudOpacity();
}

float WeatherController::GetCurrentSeverity() const
{
    if (!CurrentActiveWeatherEvent)
        return 0;
    // The cap follows today's date, not the day the event began, so an event that runs over
    // several days can be held lower or higher as the season moves. It can also press the severity
    // below minSeverity.
    const float cap =
        OddsOf(CurrentType()).maximumSeverityByDay.Evaluate(static_cast<float>(SeasonsController::DayRelativeToYear()));
    return std::min(CurrentActiveWeatherEvent->severityOverTime.Evaluate(CalculateTimeThroughCurrentEvent()), cap);
}

float WeatherController::CalculateTimeThroughCurrentEvent() const
{
    // Needs an active event: value() throws without one. Events start on a whole hour, so only the
    // current hour adds a fraction; three hours on and halfway through the next gives 3.5.
    const TimeController& clock = *TimeController::Instance();
    const int wholeHours = CurrentActiveWeatherEvent.value().startDayHour.GetHoursUntil(clock.GetCurrentDayHour());
    return static_cast<float>(wholeHours) + clock.TimePassedThisHour / GlobalVariables::SECONDS_PER_HOUR;
}

void WeatherController::OnUpdate()
{
    if (!CurrentActiveWeatherEvent)
        return;
    CurrentSeverity = GetCurrentSeverity();
    // Every kind of event darkens the land by its severity, a drought as much as rain.
    sky.SetCloudOpacity(WeatherData::Get().cloudShadowStrengthBySeverity.Evaluate(CurrentSeverity));
    // The count goes negative once the end has passed, so an event also ends when the clock jumps
    // beyond its last hour.
    if (TimeController::Instance()->GetCurrentDayHour().GetHoursUntil(CurrentActiveWeatherEvent->EndDayHour()) <= 0)
        return EndActiveWeatherEvent();
    if (IsDrought())
        return;

    sky.Show(CurrentType(), CurrentSeverity);
    LightController::Instance()->SetSunIntensityOffset(
        -WeatherData::Get().sunIntensityDecreaseBySeverity.Evaluate(CurrentSeverity));
    if (IsRaining()) {
        ChargeLightning();
        sounds.ControlRainSounds(CurrentSeverity);
    } else {
        sounds.ControlSnowSounds(CurrentSeverity);
    }
}

void WeatherController::ChargeLightning()
{
    const WeatherData& data = WeatherData::Get();
    const float gain = data.lightningChargeGainPerSecondBySeverity.Evaluate(CurrentSeverity) * Time::Delta();
    // The gain may be negative at severities where the curve dips below 0; the charge then drains,
    // but not past empty.
    LightningCharge = std::max(LightningCharge + gain, 0.0f);
    if (LightningCharge >= data.lightningStrikeChargeThreshold)
        DoLightningStrike();
}

void WeatherController::DoLightningStrike()
{
    // The charge restarts from nothing, and any excess over the threshold is dropped, so one frame
    // gives at most one strike.
    LightningCharge = 0;
    lightningController.DoStrike();
    AudioManager::Instance()->PlayGlobalSound(AudioManager::SOUNDS.SFX.LIGHTNING_STRIKE, AudioManager::MixerGroup::SFX,
                                              {.volume = 1.5f, .varyPitch = true, .maxPitchDelta = 0.2f});
}

void WeatherController::OnBuildingHitByLightning()
{
    // The count is compared as it was before this hit: 0 means the first building ever struck, 1
    // the second. Later hits only add to the count.
    const int previous = LightningStrikeBuildingCount++;
    if (previous == 0)
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_highVoltage);
    else if (previous == 1)
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_whatWereTheChances);
}

void WeatherController::DisableAllParticleSystems()
{
    sky.DisableAllParticleSystems();
}

void WeatherController::ForceDroughtGrassOpacity(bool isVisible)
{
    // A fade still running would overwrite the forced value on its next frame.
    grassFade.Stop();
    droughtGrassChanged.Raise(isVisible ? 1 : 0);
}

void WeatherController::FadeDroughtGrass(float from, float to)
{
    // Two fades at once would raise conflicting values in turn, so the old one stops before its
    // handle is replaced.
    grassFade.Stop();
    grassFade = StartRoutine(RunGrassFade(from, to));
}

Routine WeatherController::RunGrassFade(float from, float to)
{
    // The loop ends before time reaches the full 15 seconds, so the last value raised falls just
    // short of the target.
    for (float time = 0; time < GRASS_FADE_SECONDS; time += Time::Delta()) {
        droughtGrassChanged.Raise(Lerp(from, to, time / GRASS_FADE_SECONDS));
        co_await NextFrame();
    }
    // Grass that has faded in keeps the look of the last frame; grass that has faded out is gone.
    if (to == 0)
        droughtGrassChanged.Raise(0);
}

} // namespace corvane
