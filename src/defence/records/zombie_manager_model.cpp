#include "defence/records/zombie_manager_model.h"

#include "core/time/time_controller.h"
#include "defence/zombies/zombie_group.h"
#include "defence/zombies/zombie_manager.h"
#include "engine/data/archive.h"

namespace corvane {

void ZombieManagerModel::Properties(Archive& archive)
{
    // A pool for each section, and what is left of the hordes of the nights before.
    archive.List("zombieGroups", zombieGroups, MOST_ZOMBIE_GROUPS);
    archive("currentHordeSpawner", currentHordeSpawner);
    std::size_t zombieCount = 0;
    for (const ZombieGroupModel& group : zombieGroups)
        zombieCount += group.zombies.size();
    archive.Require(zombieCount <= ZombieGroupModel::MostZombies(), "zombieGroups", "holds too many zombies");
}

void ZombieManagerModel::Save()
{
    const ZombieManager& manager = *ZombieManager::Instance();
    if (const auto& spawner = manager.GetCurrentHordeSpawner())
        currentHordeSpawner.emplace().Save(*spawner);
    zombieGroups.clear();
    for (const ZombieGroup* group : manager.GetZombieGroups())
        zombieGroups.emplace_back().Save(*group);
}

void ZombieManagerModel::Load() const
{
    // What is left of earlier hordes may be stored too, but the spawner belongs to the last.
    ZombieGroup* latestHorde = nullptr;
    for (const ZombieGroupModel& stored : zombieGroups)
        if (ZombieGroup& group = stored.Load(); group.horde)
            latestHorde = &group;

    ZombieManager& manager = *ZombieManager::Instance();
    const bool isHordeAbroad = latestHorde && TimeController::Instance()->IsHordeNight();
    manager.SetHordeWarning(isHordeAbroad);
    if (currentHordeSpawner)
        manager.LoadHorde(currentHordeSpawner->Load(), isHordeAbroad ? latestHorde : nullptr);
    manager.ZombiesAreLoaded = true;
}

} // namespace corvane
