#include "world/weather/environment_model.h"

#include "core/constants/global_variables.h"
#include "engine/data/archive.h"
#include "world/weather/weather_controller.h"
#include "world/weather/weather_data.h"

#include <algorithm>

namespace corvane {

namespace {

/// The weather's own curves have a handful of keys.
constexpr std::size_t MOST_KEYS = 1000;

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
    archive("WeatherType", WeatherType);
    const auto type = static_cast<corvane::WeatherType>(WeatherType);
    archive.Require(type >= WeatherType::Raining && type <= WeatherType::Drought, "WeatherType",
                    "is no kind of weather");
    archive("StartDay", StartDay);
    archive.Require(StartDay >= 0 && StartDay <= DayHour::LAST_CREDIBLE_DAY, "StartDay", "is no day of a game");
    archive("StartHour", StartHour);
    archive.Require(StartHour >= 0 && StartHour < HOURS_PER_DAY, "StartHour", "is no hour of the day");
    archive("HourLength", HourLength);
    const WeatherData& data = WeatherData::Get();
    archive.Require(HourLength >= data.eventMinHourLength && HourLength <= data.eventMaxHourLength, "HourLength",
                    "is no length of a spell of weather");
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
    archive("LightningCharge", LightningCharge);
    // The charge strikes, and starts again from nothing, in the frame in which it reaches the threshold.
    archive.Require(LightningCharge >= 0 && LightningCharge < WeatherData::Get().lightningStrikeChargeThreshold,
                    "LightningCharge", "must be from 0 to below the threshold of a strike");
    archive("LightningStrikeBuildingCount", LightningStrikeBuildingCount);
    archive.Require(LightningStrikeBuildingCount >= 0, "LightningStrikeBuildingCount", "must not be negative");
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
