#pragma once

#include "world/weather/weather_event.h"

#include <optional>

namespace corvane {

/// A spell of weather in a save slot.
struct WeatherEventModel {
    /// The weather's own curves have a handful of keys.
    static constexpr std::size_t MOST_KEYS = 1000;

    WeatherEventModel() = default;
    explicit WeatherEventModel(const ActiveWeatherEvent& event);

    void Properties(Archive& archive);
    corvane::ActiveWeatherEvent Reconstruct() const;

    int WeatherType = 0;
    int StartDay = 0;
    int StartHour = 0;
    int HourLength = 0;
    /// The keys of the severity curve.
    std::vector<float> KeyframeValues;
    std::vector<float> KeyframeTimes;
};

/// The weather in a save slot.
struct EnvironmentModel {
    void Properties(Archive& archive);
    void Save();
    void Load() const;

    std::optional<WeatherEventModel> ActiveWeatherEvent;
    float LightningCharge = 0;
    int LightningStrikeBuildingCount = 0;
};

} // namespace corvane
