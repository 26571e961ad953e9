#include "world/weather/environment_model.h"

#include "core/constants/global_variables.h"
#include "engine/data/archive.h"
#include "population/records/record_limits.h"
#include "world/weather/weather_controller.h"
#include "world/weather/weather_data.h"

#include <algorithm>

namespace corvane {

namespace {

/// Ten days, five times the longest spell that the weather has ever been tuned to.
constexpr int LONGEST_CREDIBLE_SPELL = 10 * GlobalVariables::HOURS_PER_DAY;

} // namespace

WeatherEventModel::WeatherEventModel(const ActiveWeatherEvent& event)
    : WeatherType(static_cast<int>(event.weatherType)),
      StartDay(event.startDayHour.day),
      StartHour(event.startDayHour.hour),
      HourLength(event.hourLength)
{
    for (const Curve::Key& key : event.severityOverTime.Keys()) {
        KeyframeTimes.push_back(key.time);
        KeyframeValues.push_back(key.value);
    }
}

void WeatherEventModel::Properties(Archive& archive)
{
    using GlobalVariables::HOURS_PER_DAY;
    // The kinds, days and hours are those that the game has.
    archive.Within("WeatherType", WeatherType, static_cast<int>(WeatherType::Raining),
                   static_cast<int>(WeatherType::Drought), "is no kind of weather");
    archive.Within("StartDay", StartDay, 0, DayHour::LAST_CREDIBLE_DAY, "is no day of a game");
    archive.Within("StartHour", StartHour, 0, HOURS_PER_DAY - 1, "is no hour of the day");
    // The tuning gives the lengths, and a rebalance may shorten them: the bound is one that no tuning has come near.
    archive.Within("HourLength", HourLength, 1, LONGEST_CREDIBLE_SPELL, "is no length of a spell of weather");
    archive.List("KeyframeValues", KeyframeValues, MOST_KEYS);
    archive.List("KeyframeTimes", KeyframeTimes, MOST_KEYS);
    archive.Require(!KeyframeValues.empty() && KeyframeValues.size() == KeyframeTimes.size() &&
                        std::ranges::is_sorted(KeyframeTimes),
                    "KeyframeTimes", "must be as many as the values, and in order");
    // A severity is a share of the worst, and the curve runs over the hours of the event.
    archive.Require(std::ranges::all_of(KeyframeValues, [](float value) { return value >= 0 && value <= 1; }),
                    "KeyframeValues", "must be from 0 to 1");
    archive.Require(std::ranges::all_of(
                        KeyframeTimes, [&](float time) { return time >= 0 && time <= static_cast<float>(HourLength); }),
                    "KeyframeTimes", "must lie within the hours of the event");
}

ActiveWeatherEvent WeatherEventModel::Reconstruct() const
{
    std::vector<Curve::Key> keys;
    for (std::size_t i = 0; i < KeyframeValues.size(); ++i)
        keys.push_back({KeyframeTimes[i], Clamp01(KeyframeValues[i])});
    return {static_cast<corvane::WeatherType>(WeatherType), {StartDay, StartHour}, HourLength, Curve(std::move(keys))};
}

void EnvironmentModel::Properties(Archive& archive)
{
    archive("ActiveWeatherEvent", ActiveWeatherEvent);
    // The charge strikes, and starts again from nothing, in the frame in which it reaches the threshold. That is
    // tuning data: a charge that a build with a higher threshold stored strikes at once.
    archive.WithinTuned("LightningCharge", LightningCharge, 0, WeatherData::Get().lightningStrikeChargeThreshold,
                        "must be from 0 to the threshold of a strike");
    RecordLimits::Count(archive, "LightningStrikeBuildingCount", LightningStrikeBuildingCount);
}

void EnvironmentModel::Save()
{
    const WeatherController& weather = *WeatherController::Instance();
    LightningCharge = weather.LightningCharge;
    LightningStrikeBuildingCount = weather.LightningStrikeBuildingCount;
    ActiveWeatherEvent.reset();
    if (weather.CurrentActiveWeatherEvent)
        ActiveWeatherEvent.emplace(*weather.CurrentActiveWeatherEvent);
}

void EnvironmentModel::Load() const
{
    WeatherController& weather = *WeatherController::Instance();
    if (ActiveWeatherEvent)
        weather.LoadActiveWeatherEvent(ActiveWeatherEvent->Reconstruct());
    weather.LightningCharge = LightningCharge;
    weather.LightningStrikeBuildingCount = LightningStrikeBuildingCount;
}

} // namespace corvane
