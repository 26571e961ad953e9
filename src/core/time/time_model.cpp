#include "core/time/time_model.h"

#include "core/constants/global_variables.h"
#include "core/time/time_controller.h"
#include "engine/data/archive.h"

namespace corvane {

void TimeModel::Properties(Archive& archive)
{
    archive("day", day);
    archive("hour", hour);
    archive("timePassedThisHour", timePassedThisHour);
    archive.Require(day >= 0 && day <= DayHour::LAST_CREDIBLE_DAY, "day", "is no day of a game");
    archive.Require(hour >= 0 && hour < GlobalVariables::HOURS_PER_DAY, "hour", "is no hour of the day");
    archive.Require(timePassedThisHour >= 0 && timePassedThisHour <= GlobalVariables::SECONDS_PER_HOUR,
                    "timePassedThisHour", "is no time within an hour");
}

void TimeModel::Save()
{
    const TimeController& clock = *TimeController::Instance();
    day = clock.currentDay;
    hour = clock.currentHour;
    timePassedThisHour = clock.TimePassedThisHour;
}

void TimeModel::Load() const
{
    TimeController::Instance()->Load(day, hour, timePassedThisHour, false);
}

} // namespace corvane
