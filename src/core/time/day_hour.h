#pragma once

namespace corvane {

/// An hour of a game day. A day runs from 07:00 to 06:59, so its small hours come last.
struct DayHour {
    /// More than a year of play without a break. A save that claims a later day is damaged.
    static constexpr int LAST_CREDIBLE_DAY = 100'000;

    /// `hoursToAdd` is zero or more.
    DayHour AddHours(int hoursToAdd) const;
    /// Negative when `endDayHour` has passed.
    int GetHoursUntil(DayHour endDayHour) const;
    bool Equals(DayHour dayHourToCompare) const { return *this == dayHourToCompare; }

    bool operator==(const DayHour&) const = default;

    int day = 0;
    int hour = 0;
};

} // namespace corvane
