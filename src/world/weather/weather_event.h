#pragma once

#include "core/engine_names.h"
#include "core/time/day_hour.h"

namespace corvane {

/// Saves hold these as numbers.
enum class WeatherType { Normal, Raining, Snowing, Drought };

/// One spell of rain, snow or drought.
struct ActiveWeatherEvent {
    DayHour EndDayHour() const { return startDayHour.AddHours(hourLength); }

    WeatherType weatherType = WeatherType::Normal;
    DayHour startDayHour;
    int hourLength = 0;
    /// Over the hours since its start.
    Curve severityOverTime;
};

} // namespace corvane
