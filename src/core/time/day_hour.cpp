/*
 * Does its sums in hours since daybreak, because the day number rises there and not at midnight.
 */
#include "core/time/day_hour.h"

#include "core/constants/global_variables.h"

namespace corvane {

namespace {

using GlobalVariables::DAY_HOUR;
using GlobalVariables::HOURS_PER_DAY;

int HoursSinceDaybreak(int hour)
{
    return (hour - DAY_HOUR + HOURS_PER_DAY) % HOURS_PER_DAY;
}

} // namespace

DayHour DayHour::AddHours(int hoursToAdd) const
{
    // Day 3, 06:00 plus 1 hour: 23 + 1 is 24, which gives day 4, 07:00.
    return {day + (HoursSinceDaybreak(hour) + hoursToAdd) / HOURS_PER_DAY, (hour + hoursToAdd) % HOURS_PER_DAY};
}

int DayHour::GetHoursUntil(DayHour endDayHour) const
{
    return (endDayHour.day - day) * HOURS_PER_DAY + HoursSinceDaybreak(endDayHour.hour) - HoursSinceDaybreak(hour);
}

} // namespace corvane
