/*
 * Turns the clock's day and night into orders for the citizens. Each day a routine looks once a
 * frame until no zombie is alerted, then raises the safe event, which starts the staggered
 * release. Nightfall stops that release and calls everyone in. An achievement check uses the same
 * cycle: its flags are reset at night and judged at the next safe event.
 */
#include "population/roster/safety.h"

#include "core/achievements/games_service_manager.h"
#include "core/time/time_controller.h"
#include "defence/zombies/zombie_manager.h"
#include "population/citizens/citizen.h"
#include "population/roster/citizen_manager.h"

namespace corvane {

namespace {

/// Seconds between two citizens leaving their beds.
constexpr float RELEASE_INTERVAL = 0.1f;

} // namespace

void Safety::OnStart()
{
    TimeController& clock = *TimeController::Instance();
    clock.AddOnDayListener(this, &Safety::WaitUntilSafe);
    clock.AddOnNightListener(this, &Safety::OnNight);
    if (!Achievements::s_riflesAreRifle.IsUnlocked()) {
        clock.AddOnNightListener(this, &Safety::StartCheckOnlySnipersUsed);
        AddOnSafeListener(this, &Safety::FinishCheckOnlySnipersUsed);
    }
    AddOnSafeListener(this, &Safety::OnDay);
    // In safe daylight everyone has set out by themselves.
    if (!IsSafeAndDay())
        WaitUntilSafe();
}

bool Safety::IsSafeAndDay() const
{
    return TimeController::Instance()->IsDay() && ZombieManager::Instance()->NoAlertedZombies();
}

void Safety::WaitUntilSafe()
{
    // Two routines waiting at once would raise the safe event twice.
    waitUntilSafeRoutineInstance.Stop();
    waitUntilSafeRoutineInstance = StartRoutine(WaitUntilSafeRoutine());
}

Routine Safety::WaitUntilSafeRoutine()
{
    while (!IsSafeAndDay()) {
        // Night ends the wait without the event; the next day starts a new one.
        if (TimeController::Instance()->IsNight())
            co_return;
        co_await NextFrame();
    }
    Log::Info("SaveAndDay invoked");
    safeEvent.Raise();
}

void Safety::OnDay()
{
    morningRelease.Stop();
    morningRelease = StartRoutine(StaggerCitizenRelease(RELEASE_INTERVAL));
}

Routine Safety::StaggerCitizenRelease(float interval)
{
    // A copy, since the roster may change while this waits between citizens.
    const CitizenManager::CitizenList sleepers = people.GetCitizens();
    for (const Ref<Citizen>& citizen : sleepers) {
        // Those lost since the copy was made are passed over without using up an interval.
        if (!citizen || citizen->IsDestroyed())
            continue;
        citizen->OnTurnDay();
        co_await Seconds(interval);
    }
}

void Safety::OnNight()
{
    // Otherwise a release still under way would send people out after dark.
    morningRelease.Stop();
    for (Citizen* citizen : people.GetCitizens())
        citizen->OnTurnNight();
}

void Safety::CountThroughGate(int goingOut)
{
    NoOfCitizensOutsideBase += goingOut;
    citizenPassedThroughGateAction.Raise();
}

void Safety::StartCheckOnlySnipersUsed()
{
    snipersShotThisNight = false;
    loadedThisNight = false;
    knifeFighterAssignedThisNight = people.GetKnifeFighterCount() > 0;
}

void Safety::FinishCheckOnlySnipersUsed()
{
    if (snipersShotThisNight && !knifeFighterAssignedThisNight && !loadedThisNight)
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_riflesAreRifle);
}

} // namespace corvane
