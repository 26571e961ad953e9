#include "core/time/time_model.h"

#include "core/constants/global_variables.h"
#include "core/time/time_controller.h"
#include "engine/data/archive.h"

namespace corvane {

void TimeModel::Properties(Archive& archive)
{
    // The clock turns over at the end of each hour, and no town lives for a thousand years.
    archive.Within("day", day, 0, DayHour::LAST_CREDIBLE_DAY, "is no day of a game");
    archive.Within("hour", hour, 0, GlobalVariables::HOURS_PER_DAY - 1, "is no hour of the day");
    archive.Within("timePassedThisHour", timePassedThisHour, 0, GlobalVariables::SECONDS_PER_HOUR,
                   "is no time within an hour");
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
