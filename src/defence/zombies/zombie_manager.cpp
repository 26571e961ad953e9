/*
 * Turns the hours of the clock into zombies: a retreat, a horde or an addition to the pools. The
 * groups it makes are kept in zombieGroups, and since a group can take itself out of that list,
 * loops that may cause this run over a copy. The horde on its way in is described by
 * currentHordeSpawner, which SpawnHorde counts down while it waits between zombies. StopHorde ends
 * that routine and drops the rest, and it comes before groups are deleted or all zombies are
 * killed.
 */
#include "defence/zombies/zombie_manager.h"

#include "core/flow/run_state.h"
#include "core/time/time_controller.h"
#include "core/util/list_tools.h"
#include "core/util/reversed.h"
#include "defence/walls/wall.h"
#include "defence/zombies/zombie.h"
#include "defence/zombies/zombie_group.h"
#include "engine/input/input.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "settlement/buildings/buildings_manager.h"

#include <algorithm>
#include <stdexcept>

namespace corvane {

namespace {

constexpr int HORDE_HOUR = 21;
/// The whole horde is out in this time, whatever its size.
constexpr float HORDE_SPAWN_SECONDS = 30;
/// Of its front, in world units.
constexpr float HORDE_WIDTH = 0.65f;

/// Where a horde enters and which way it walks.
struct HordeFront {
    // The middle of the front. Zombies appear on either side of it along spreadAxis, which like
    // heading has length 1.
    Vec2 origin;
    Vec2 spreadAxis;
    Vec2 heading;
};

HordeFront FrontOf(const HordeSpawner& spawner, const HordePath& path)
{
    const Vec2 start = Lerp(path.lineOfStartPoints[0], path.lineOfStartPoints[1], spawner.startPosInterpolValue);
    const Vec2 end = Lerp(path.lineOfEndPoints[0], path.lineOfEndPoints[1], spawner.endPosInterpolValue);
    const bool isReversed = spawner.direction != 0;
    const auto& [first, second] = isReversed ? path.lineOfEndPoints : path.lineOfStartPoints;
    return {isReversed ? end : start, glm::normalize(second - first),
            glm::normalize(isReversed ? start - end : end - start)};
}

// Each required section must be among the built walls. A path without requirements is open
// whatever is built.
bool IsOpen(const HordePath& path)
{
    const std::vector<Wall*> built = BuildingsManager::Instance()->GetBuiltWalls();
    return std::ranges::all_of(path.requiredWalls, [&built](WallLocation location) {
        return std::ranges::count(built, location, &Wall::GetWallLocation) > 0;
    });
}

// Rounds down and never goes below zero: 3.9 gives 3, and -0.5 gives 0.
int CountAt(const Curve& curve, int difficulty)
{
    return std::max(0, static_cast<int>(std::floor(curve.Evaluate(static_cast<float>(difficulty)))));
}

} // namespace

// The retreat hour itself is included and the nightfall hour is not. The hours after midnight come
// before the retreat hour, so they still count as night.
bool ZombieManager::IsPastRetreat()
{
    const int hour = TimeController::Instance()->currentHour;
    return hour >= GlobalVariables::ZOMBIE_RETREAT_HOUR && hour < GlobalVariables::NIGHT_HOUR;
}

// Without an effects manager no noise reaches the zombies, and the rest works as usual.
void ZombieManager::OnStart()
{
    TimeController::Instance()->AddHourlyListener(this, &ZombieManager::HourlyZombieManagerFunction);
    RunState::Current()->AddContinueListener(this, &ZombieManager::KillAllZombies);
    if (EffectsAndPopupsManager* effects = EffectsAndPopupsManager::Instance())
        effects->noiseReached.Add(this, &ZombieManager::AlertZombiesWithin);
}

void ZombieManager::OnUpdate()
{
    if (GlobalVariables::GOD_MODE && engine::Input::WasPressed('z'))
        AlertRandomZombie();
}

void ZombieManager::HourlyZombieManagerFunction(int currentDay, int currentHour)
{
    // This runs in every hour outside a horde night, not just the first. Repeating it is harmless,
    // because the warning is only raised on a change and a stopped horde has nothing left to stop.
    const bool isHordeNight = TimeController::Instance()->IsHordeNight();
    if (!isHordeNight)
        EndHordeNight();

    // The retreat is tested first, so nothing new is spawned in that hour.
    if (currentHour == GlobalVariables::ZOMBIE_RETREAT_HOUR)
        RetreatZombies();
    else if (isHordeNight)
        RunHordeNightHour(currentHour);
    else if (TimeController::Instance()->IsNight())
        RunOrdinaryNightHour(currentHour);
}

// One hour brings the whole horde, and the other hours of such a night add nothing.
void ZombieManager::RunHordeNightHour(int hour)
{
    if (hour != HORDE_HOUR)
        return;
    SetHordeWarning(true);
    SpawnNewHorde(RunState::Current()->Difficulty);
}

void ZombieManager::RunOrdinaryNightHour(int hour)
{
    // The groups come first, so that the spawning below finds pools in this same hour.
    if (hour == GlobalVariables::NIGHT_HOUR)
        CreateZombieGroups();
    SpawnPoolZombies(RunState::Current()->Difficulty);
}

void ZombieManager::EndHordeNight()
{
    SetHordeWarning(false);
    StopHorde();
    // CheckToRemoveGroup may erase the group from zombieGroups, hence the copy. It leaves a group
    // alone that still has living zombies.
    for (ZombieGroup* group : std::vector(zombieGroups))
        if (group->horde)
            group->CheckToRemoveGroup();
}

void ZombieManager::SetHordeWarning(bool on)
{
    // The exchange returns the old value, so listeners hear of a change but not of a repeat.
    if (std::exchange(isHordeWarningOn, on) != on)
        hordeWarningChanged.Raise(on);
}

void ZombieManager::CreateZombieGroups()
{
    for (const Wall* wall : BuildingsManager::Instance()->GetBuiltWalls())
        CreateZombieGroup(wall->GetWallLocation());
}

ZombieGroup& ZombieManager::CreateZombieGroup(WallLocation wallLocation)
{
    Log::Info("Add new zombie group");
    return CreateZombieGroup(GetZombiePool(wallLocation).area);
}

// The reference is to the group itself and not to its entry in the list, so it stays valid when
// the list grows.
ZombieGroup& ZombieManager::CreateZombieGroup(const Rect& area)
{
    return *zombieGroups.emplace_back(&Add<ZombieGroup>(area));
}

const ZombiePoolProperties& ZombieManager::GetZombiePool(WallLocation wallLocation) const
{
    const auto pool = std::ranges::find(data.zombiePools, wallLocation, &ZombiePoolProperties::wallLocation);
    return pool != data.zombiePools.end() ? *pool : data.zombiePools.front();
}

void ZombieManager::RemoveZombieGroup(ZombieGroup* group)
{
    std::erase(zombieGroups, group);
}

// The horde is stopped first so that it brings no one into a group that is going. The list is
// emptied before the first Destroy, so whatever that sets off finds no group here that is about to
// go.
void ZombieManager::DeleteZombieGroups()
{
    StopHorde();
    for (ZombieGroup* group : std::exchange(zombieGroups, {}))
        group->Destroy();
}

ZombieManager::ZombieCount ZombieManager::CalculateHourlyZombieSpawnNum(int difficulty) const
{
    return {CountAt(data.hourlyZombieCountByDifficulty, difficulty),
            CountAt(data.hourlyBigZombieCountByDifficulty, difficulty)};
}

ZombieManager::ZombieCount ZombieManager::CalculateHordeZombieAmount(int difficulty) const
{
    return {CountAt(data.hordeZombieCountByDifficulty, difficulty),
            CountAt(data.hordeBigZombieCountByDifficulty, difficulty)};
}

// Picks a pool anew for each zombie, so the pools fill unevenly. The small ones come first: with 5
// small and 2 big, numbers 0 to 4 are small and 5 and 6 are big.
void ZombieManager::SpawnPoolZombies(int difficulty)
{
    // What is left of a horde has no pool: its area is the middle of the settlement.
    std::vector<Ref<ZombieGroup>> pools = zombieGroups;
    std::erase_if(pools, [](const ZombieGroup* group) { return group->horde; });
    if (pools.empty())
        return;

    const auto [small, big] = CalculateHourlyZombieSpawnNum(difficulty);
    for (int made = 0; made < small + big; ++made)
        RulesRandom().Pick(pools)->SpawnPoolZombie(made >= small);
}

// Draws one of the open paths, a point on each of its lines and a direction, and hands them to
// LoadHorde together with the counts. It throws if no path is open, before any group is made.
void ZombieManager::SpawnNewHorde(int difficulty)
{
    std::vector<int> openPaths;
    for (const HordePath& path : data.definedHordePaths)
        if (IsOpen(path))
            openPaths.push_back(path.id);
    if (openPaths.empty())
        throw std::runtime_error("No horde path is open");

    const auto [small, big] = CalculateHordeZombieAmount(difficulty);
    HordeSpawner spawner{
        .totalZombieNumber = small + big, .smallZombiesLeftToSpawn = small, .bigZombiesLeftToSpawn = big};
    spawner.hordePathId = RulesRandom().Pick(openPaths);
    spawner.startPosInterpolValue = RulesRandom().Value();
    spawner.endPosInterpolValue = RulesRandom().Value();
    spawner.direction = RulesRandom().Range(0, 2);

    ZombieGroup& group = CreateZombieGroup(Rect{});
    // SpawnPoolZombies and EndHordeNight tell a horde from a pool by this flag alone. The empty
    // area is not used to place a horde's zombies.
    group.horde = true;
    LoadHorde(spawner, &group);
}

// The old routine has to stop before the spawner is overwritten, because it works on that same
// object through a reference. A half-finished horde carries on from the counts it is given.
void ZombieManager::LoadHorde(const HordeSpawner& hordeSpawner, ZombieGroup* zombieGroup)
{
    hordeSpawning.Stop();
    currentHordeSpawner = hordeSpawner;
    hordeSpawning = StartRoutine(SpawnHorde(zombieGroup));
}

// Big zombies come first, each at a random place along the front, up to 0.325 from its middle. The
// counts are lowered in currentHordeSpawner itself, so it shows at any time how many are still to
// come. If the group is gone the loop ends, and StopHorde drops the rest.
Routine ZombieManager::SpawnHorde(Ref<ZombieGroup> group)
{
    HordeSpawner& spawner = *currentHordeSpawner;
    const HordeFront front = FrontOf(spawner, data.definedHordePaths.at(spawner.hordePathId));
    // Counted from the start, so that a horde with more than one zombie to a frame still keeps its pace.
    double nextDue = Time::Now();
    while (group && !group->IsDestroyed() && spawner.bigZombiesLeftToSpawn + spawner.smallZombiesLeftToSpawn > 0) {
        const bool isBig = spawner.bigZombiesLeftToSpawn > 0;
        --(isBig ? spawner.bigZombiesLeftToSpawn : spawner.smallZombiesLeftToSpawn);
        const float offset = RulesRandom().Range(-HORDE_WIDTH / 2, HORDE_WIDTH / 2);
        group->SpawnHordeZombie(front.origin + front.spreadAxis * offset, isBig, front.heading);

        // The pace depends on the full number, not on what is left. A horde of 60 sends one every
        // half second, and one that resumes with 15 left needs 7.5 seconds more.
        nextDue += HORDE_SPAWN_SECONDS / static_cast<float>(spawner.totalZombieNumber);
        if (nextDue > Time::Now())
            co_await Seconds(static_cast<float>(nextDue - Time::Now()));
    }
    StopHorde();
}

// The spawner stays in place with its counts at zero, so having one does not mean that a horde is
// coming. Anyone who reads it has to look at the counts.
void ZombieManager::StopHorde()
{
    hordeSpawning.Stop();
    // Otherwise the next save would bring the rest back.
    if (currentHordeSpawner)
        currentHordeSpawner->smallZombiesLeftToSpawn = currentHordeSpawner->bigZombiesLeftToSpawn = 0;
}

void ZombieManager::RetreatZombies()
{
    // IsPastRetreat already holds in the retreat hour, so a group that empties here may leave
    // zombieGroups during the loop. The copy allows for that.
    for (ZombieGroup* group : std::vector(zombieGroups))
        group->RetreatZombies();
}

// The horde stops first, or it would go on sending zombies after the others were killed. The plain
// pointers stay usable through the loop, because a killed zombie leaves the world only later.
void ZombieManager::KillAllZombies()
{
    StopHorde();
    // From the back, where each is cheapest to take out of its group.
    const std::vector<Zombie*> zombies = GetAllZombies();
    for (Zombie* zombie : Reversed(zombies))
        zombie->KillZombie(false);
}

std::vector<Zombie*> ZombieManager::GetAllZombies() const
{
    std::vector<Zombie*> all;
    for (const ZombieGroup* group : zombieGroups)
        all.insert(all.end(), group->GetZombies().begin(), group->GetZombies().end());
    return all;
}

// With no groups at all this is true, provided that loading is done. It reads one kept number for
// each group and does not walk through the zombies.
bool ZombieManager::NoAlertedZombies() const
{
    return ZombiesAreLoaded &&
           std::ranges::all_of(zombieGroups, [](const ZombieGroup* group) { return group->GetAlertedCount() == 0; });
}

// Counts only the living in the groups, not those of a horde that are still to come, and it does
// not wait for loading as NoAlertedZombies does.
bool ZombieManager::ZombiesStillAround() const
{
    return std::ranges::any_of(zombieGroups, [](const ZombieGroup* group) { return !group->GetZombies().empty(); });
}

ZombieGroup* ZombieManager::GetRandomZombieGroup() const
{
    return zombieGroups.empty() ? nullptr : zombieGroups.back().Get();
}

// Looks no further than the newest group: if that one is empty the result is null, even when older
// groups have zombies.
Zombie* ZombieManager::GetRandomZombie() const
{
    const ZombieGroup* group = GetRandomZombieGroup();
    return !group || group->GetZombies().empty() ? nullptr : group->GetZombies().back().Get();
}

void ZombieManager::AlertRandomZombie()
{
    if (Zombie* zombie = GetRandomZombie())
        zombie->Alert();
}

// A zombie exactly at the radius is still reached. Groups with no one left to alert are passed
// over whole, and so are empty ones, whose count of 0 equals their size.
void ZombieManager::AlertZombiesWithin(Vec2 centre, float radius)
{
    std::vector<Zombie*> inReach;
    for (const ZombieGroup* group : zombieGroups) {
        if (group->IsWhollyAlerted())
            continue;
        for (Zombie* zombie : group->GetZombies())
            if (!zombie->GetAlerted() && glm::distance(zombie->position, centre) <= radius)
                inReach.push_back(zombie);
    }
    // They are alerted only after the search, so that nothing an alert sets off can change a list
    // that is being walked.
    for (Zombie* zombie : inReach)
        zombie->Alert();
}

} // namespace corvane
