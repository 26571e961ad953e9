/*
 * Makes the zombies of one crowd, keeps the list of the living and counts the alerted among them.
 * A zombie is placed and listed by MakeZombie before it is told to spawn or load, so the group
 * already knows it when it starts to act. RemoveZombieFromGroup keeps the list and the count in
 * step, and CheckToRemoveGroup ends the group once it is empty by day.
 */
#include "defence/zombies/zombie_group.h"

#include "core/flow/run_state.h"
#include "core/util/reversed.h"
#include "defence/records/zombie_model.h"
#include "defence/zombies/big_zombie.h"
#include "defence/zombies/zombie_manager.h"

#include <algorithm>

namespace corvane {

namespace {

/// A pool's zombies appear this many times as far from the centre as the pool is.
constexpr float SPAWN_DISTANCE_FACTOR = 2.5f;

} // namespace

ZombieGroup::ZombieGroup(const Rect& area) : zombieGroupBounds(*this, {area}) {}

// The zombie is added beside the group, under the same parent, so the group must already have a
// parent.
Zombie& ZombieGroup::MakeZombie(Vec2 pos, bool bigZombie)
{
    Zombie& zombie = bigZombie ? Parent()->Add<BigZombie>() : Parent()->Add<Zombie>();
    zombie.position = pos;
    zombies.emplace_back(&zombie);
    return zombie;
}

Zombie& ZombieGroup::SpawnPoolZombie(bool bigZombie)
{
    const Vec2 firstTarget = zombieGroupBounds.GetRandPoint(0);
    // Scaling from the origin keeps the direction: (2, 1) becomes (5, 2.5). The nearest point
    // within GameViewBounds is then the place where it appears.
    const Vec2 farOut = zombieGroupBounds.GetRandPoint(0) * SPAWN_DISTANCE_FACTOR;
    Zombie& zombie = MakeZombie(RunState::Current()->GameViewBounds.ClosestPoint(farOut), bigZombie);
    zombie.SpawnInPool(this, firstTarget);
    return zombie;
}

Zombie& ZombieGroup::SpawnHordeZombie(Vec2 pos, bool bigZombie, Vec2 movementDirVector)
{
    Zombie& zombie = MakeZombie(pos, bigZombie);
    zombie.SpawnInHorde(this, movementDirVector);
    return zombie;
}

Zombie& ZombieGroup::LoadZombie(const ZombieModel& stored)
{
    Zombie& zombie = MakeZombie({stored.xPos, stored.yPos}, stored.isBigZombie);
    if (stored.hordeBehaviour)
        zombie.LoadInHorde({stored.hordeMovementDirVectorX, stored.hordeMovementDirVectorY});
    else
        zombie.LoadInPool();
    zombie.Load(this, stored.health, stored.zombieTask, {stored.initXPos, stored.initYPos});
    return zombie;
}

void ZombieGroup::RetreatZombies()
{
    // From the back, where those that vanish on the spot are cheapest to take out.
    const std::vector<Ref<Zombie>> crowd = zombies;
    for (Zombie* zombie : Reversed(crowd))
        zombie->Retreat();
}

// A zombie that is no longer listed changes nothing, so the alerted count drops once at most for
// each. Its alerted flag must still be as it was when it was counted.
void ZombieGroup::RemoveZombieFromGroup(Zombie* zombie)
{
    const auto entry = std::find(zombies.rbegin(), zombies.rend(), zombie);
    if (entry == zombies.rend())
        return;
    // The base of a reverse iterator lies one past its element, so it takes the next one to get
    // the base that points at the element itself.
    zombies.erase(std::next(entry).base());
    if (zombie->GetAlerted())
        --alertedCount;
}

void ZombieGroup::CheckToRemoveGroup()
{
    ZombieManager* manager = ZombieManager::Instance();
    if (!manager)
        return Log::Exception("Zombies manager was missing");
    // An empty group stays through the night, because the hourly spawning may still add to it and
    // pools are only set up at nightfall.
    if (!manager->ZombiesAreLoaded || !zombies.empty() || !ZombieManager::IsPastRetreat())
        return;
    Log::Info("Group removed");
    manager->RemoveZombieGroup(this);
    Destroy();
}

void ZombieGroup::OnDestroy()
{
    // The list is emptied before the killing starts, so a zombie that takes itself out of the
    // group cannot disturb this loop.
    for (Zombie* zombie : std::exchange(zombies, {}))
        zombie->KillZombie(false);
}

} // namespace corvane
