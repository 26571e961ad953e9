/*
 * Decides, once the base is safe, whether a group of newcomers comes that day, waits for the set
 * hour and then spawns them. New and stored newcomers alike go through MakeOutsider into one list,
 * and the callback they are given takes them out again. TodaysOutsidersSpawned ties the parts
 * together: spawning a group sets it, it stops further draws, and nightfall clears it.
 */
#include "population/newcomers/outsider_gather_area.h"

#include "core/constants/global_variables.h"
#include "core/time/time_controller.h"
#include "population/roster/citizen_manager.h"

#include <algorithm>

namespace corvane {

namespace {

/// Newcomers appear so many times as far from the middle of the world as they wait.
constexpr float SPAWN_DISTANCE_FACTOR = 2.5f;

} // namespace

OutsiderGatherArea::OutsiderGatherArea(const Places& places)
    : places(places), outsiderGroupBounds(*this, {places.gatherArea})
{
}

void OutsiderGatherArea::OnStart()
{
    if (CitizenManager* people = CitizenManager::Instance())
        people->safety.AddOnSafeListener(this, &OutsiderGatherArea::OnOutsiderHour);
    if (TimeController* clock = TimeController::Instance())
        clock->AddOnNightListener(this, [this] { TodaysOutsidersSpawned = false; });
}

void OutsiderGatherArea::OnOutsiderHour()
{
    TryUpdateProbability(TimeController::Instance()->GetCurrentDay());
    // The draw must fall below the chance, so at 0 no group comes; at 0.3, a draw of 0.25 brings
    // one.
    if (TodaysOutsidersSpawned || RulesRandom().Value() >= CurrentProbability)
        return;
    // A breach between 07:00 and 08:00 and its continue bring a second morning before the first group.
    StopAllRoutines();
    StartRoutine(WaitUntilOutsiderHour());
}

void OutsiderGatherArea::TryUpdateProbability(int currentDay)
{
    // Days outside the table keep the chance set before: with entries for days 2 and 5, day 4
    // still runs on that of day 2.
    for (const auto [day, chance] : GlobalVariables::OUTSIDER_DAY_PROBABILITIES)
        if (day == currentDay)
            CurrentProbability = chance;
}

Routine OutsiderGatherArea::WaitUntilOutsiderHour()
{
    while (TimeController::Instance()->GetCurrentHour() < GlobalVariables::OUTSIDER_HOUR)
        co_await NextFrame();
    SpawnRandomNoOfOutsiders(true);
}

void OutsiderGatherArea::SpawnOutsiders(int number, bool shouldLeave, std::optional<float> overrideSpeed)
{
    for (int i = 0; i < number; ++i)
        SpawnOutsider(shouldLeave, overrideSpeed);
}

void OutsiderGatherArea::SpawnRandomNoOfOutsiders(bool shouldLeave, std::optional<float> overrideSpeed)
{
    using namespace GlobalVariables;
    TodaysOutsidersSpawned = true;
    SpawnOutsiders(RulesRandom().Range(OUTSIDER_SPAWN_COUNT_MIN, OUTSIDER_SPAWN_COUNT_MAX + 1), shouldLeave,
                   overrideSpeed);
}

void OutsiderGatherArea::SpawnOutsider(bool shouldLeave, std::optional<float> overrideSpeed)
{
    const Vec2 gatherPos = outsiderGroupBounds.GetRandPoint(0);
    // A separate draw, so that the starting point is not tied to the gathering spot. The factor
    // throws it outwards and ClosestPoint brings it back to the view: with an edge at x = 10, a
    // draw of 6 becomes 15 and then 10.
    const Vec2 farOut = outsiderGroupBounds.GetRandPoint(0) * SPAWN_DISTANCE_FACTOR;
    MakeOutsider(places.gameViewBounds.ClosestPoint(farOut))
        .Initialise(gatherPos, std::bind_front(&OutsiderGatherArea::RemoveOutsider, this), shouldLeave, overrideSpeed);
}

void OutsiderGatherArea::LoadOutsider(Vec2 pos, Vec2 spawnPos, Vec2 gatherPos, Outsider::OutsiderState state,
                                      float timeToLeave, bool shouldLeave)
{
    MakeOutsider(pos).Load(pos, spawnPos, gatherPos, state, timeToLeave, shouldLeave,
                           std::bind_front(&OutsiderGatherArea::RemoveOutsider, this));
}

Outsider& OutsiderGatherArea::MakeOutsider(Vec2 position)
{
    Outsider& outsider = AddNamed<Outsider>("outsider", *this, position);
    outsiders.emplace_back(&outsider);
    return outsider;
}

void OutsiderGatherArea::RemoveOutsider(Outsider& outsider)
{
    std::erase(outsiders, &outsider);
}

bool OutsiderGatherArea::CanEnter() const
{
    const CitizenManager* people = CitizenManager::Instance();
    const auto entering = std::ranges::count(outsiders, Outsider::OutsiderState::Entering, &Outsider::GetCurrentState);
    // With a capacity of 20 and 18 citizens, one newcomer entering gives 19 and leaves room, while
    // two give 20 and do not.
    return !people || entering + people->GetCitizenCount() < people->citizenCapacity;
}

} // namespace corvane
