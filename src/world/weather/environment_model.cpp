#include "world/weather/environment_model.h"

#include "core/constants/global_variables.h"
#include "engine/data/archive.h"
#include "world/weather/weather_controller.h"

#include <algorithm>

namespace corvane {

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
    archive("WeatherType", WeatherType);
    archive("StartDay", StartDay);
    archive("StartHour", StartHour);
    archive("HourLength", HourLength);
    archive("KeyframeValues", KeyframeValues);
    archive("KeyframeTimes", KeyframeTimes);
}

std::optional<ActiveWeatherEvent> WeatherEventModel::Reconstruct() const
{
    using GlobalVariables::HOURS_PER_DAY;
    constexpr int LONGEST_HOURS = HOURS_PER_DAY * GlobalVariables::DAYS_IN_A_YEAR;
    const auto type = static_cast<corvane::WeatherType>(WeatherType);
    const bool isKnown = type >= WeatherType::Raining && type <= WeatherType::Drought;
    const bool hasTime = StartDay >= 0 && StartDay <= DayHour::LAST_CREDIBLE_DAY && StartHour >= 0 &&
                         StartHour < HOURS_PER_DAY && HourLength >= 0 && HourLength <= LONGEST_HOURS;
    const bool hasCurve = !KeyframeValues.empty() && KeyframeValues.size() == KeyframeTimes.size() &&
                          std::ranges::is_sorted(KeyframeTimes);
    if (!isKnown || !hasTime || !hasCurve) {
        Log::Warning("The stored weather makes no sense, so the sky is clear");
        return std::nullopt;
    }
    std::vector<Curve::Key> keys;
    for (std::size_t i = 0; i < KeyframeValues.size(); ++i)
        keys.push_back({KeyframeTimes[i], Clamp01(KeyframeValues[i])});
    return ActiveWeatherEvent{type, {StartDay, StartHour}, HourLength, Curve(std::move(keys))};
}

void EnvironmentModel::Properties(Archive& archive)
{
    archive("ActiveWeatherEvent", ActiveWeatherEvent);
    archive("LightningCharge", LightningCharge);
    archive("LightningStrikeBuildingCount", LightningStrikeBuildingCount);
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
    if (const auto event = ActiveWeatherEvent ? ActiveWeatherEvent->Reconstruct() : std::nullopt)
        weather.LoadActiveWeatherEvent(*event);
    weather.LightningCharge = LightningCharge;
    weather.LightningStrikeBuildingCount = LightningStrikeBuildingCount;
}

} // namespace corvane
