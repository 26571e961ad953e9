/*
 * Advances the clock and raises its events when an hour is over. OnUpdate adds scaled time, and
 * SetDateTime stores the new day and hour before StrikeHour raises the events, so listeners that
 * query the clock see the new hour. Load takes the same path and then raises the loaded event.
 */
#include "core/time/time_controller.h"

#include "core/constants/global_variables.h"

namespace corvane {

using namespace GlobalVariables;

namespace {

auto ReportFailure(const char* list)
{
    return [list](const Node& owner, const std::exception& failure) {
        Log::Error("{} Function: Calling {} FAILED", list, engine::ClassName(typeid(owner)));
        Log::Info("{}", failure.what());
    };
}

} // namespace

void TimeController::SetDateTime(int day, int hour, float timePassedThisHour, bool executeListeners)
{
    TimePassedThisHour = timePassedThisHour;
    currentDay = day;
    currentHour = hour;
    if (executeListeners)
        StrikeHour();
}

void TimeController::Load(int day, int hour, float timePassedThisHour, bool executeListeners)
{
    SetDateTime(day, hour, timePassedThisHour, executeListeners);
    Log::Info("Time Controller Loaded");
    onTimeControllerLoadedEvent.Raise();
}

bool TimeController::IsDay() const
{
    return currentHour >= DAY_HOUR && currentHour < NIGHT_HOUR;
}

bool TimeController::IsHordeNight() const
{
    // The small hours still carry the old day number, so a horde night lasts until daybreak. Day 0
    // must be ruled out, since 0 is a multiple of any frequency.
    return currentDay >= 1 && currentDay % HOARD_FREQ == 0 && IsNight();
}

void TimeController::OnUpdate()
{
    if (IsTimeTicking)
        TimePassedThisHour += Time::Delta() * TickSpeed;
    if (TimePassedThisHour < SECONDS_PER_HOUR)
        return;
    const DayHour next = GetCurrentDayHour().AddHours(1);
    // Starts the hour at zero, so one update strikes at most one hour.
    SetDateTime(next.day, next.hour, 0, true);
}

void TimeController::StrikeHour()
{
    if (currentHour == NIGHT_HOUR)
        onNightEvent.RaiseGuarded(ReportFailure("On Night"));
    else if (currentHour == DAY_HOUR)
        onDayEvent.RaiseGuarded(ReportFailure("On Day"));
    hourlyEvent.RaiseGuarded(ReportFailure("Hourly"), currentDay, currentHour);
}

} // namespace corvane
