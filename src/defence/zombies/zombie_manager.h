#pragma once

#include "core/singleton.h"
#include "defence/zombies/horde_spawner.h"
#include "defence/zombies/zombie_data.h"

#include <optional>
#include <vector>

namespace corvane {

class Zombie;
class ZombieGroup;

/// Directs the night, hour by hour: pools outside the built walls on ordinary nights, one horde on every fifth, and
/// the retreat at 06:00. It stands at the origin and is the parent of every group and zombie.
class ZombieManager : public Singleton<ZombieManager> {
public:
    struct ZombieCount {
        int small = 0;
        int big = 0;
    };

    /// From 06:00 until nightfall.
    static bool IsPastRetreat();

    void HourlyZombieManagerFunction(int currentDay, int currentHour);

    void CreateZombieGroups();
    ZombieGroup& CreateZombieGroup(WallLocation wallLocation);
    ZombieGroup& CreateZombieGroup(const Rect& area);
    /// The first pool stands in for a section that has none.
    const ZombiePoolProperties& GetZombiePool(WallLocation wallLocation) const;
    void RemoveZombieGroup(ZombieGroup* group);
    void DeleteZombieGroups();

    ZombieCount CalculateHourlyZombieSpawnNum(int difficulty) const;
    ZombieCount CalculateHordeZombieAmount(int difficulty) const;
    void SpawnPoolZombies(int difficulty);
    void SpawnNewHorde(int difficulty);
    /// Brings in the zombies that are still to come. Without a group to join, none do.
    void LoadHorde(const HordeSpawner& hordeSpawner, ZombieGroup* zombieGroup);
    void RetreatZombies();
    void KillAllZombies();

    /// Group by group, each in order of arrival.
    std::vector<Zombie*> GetAllZombies() const;
    /// False until the zombies of a saved game are back. It is cheap enough to ask in every frame.
    bool NoAlertedZombies() const;
    bool ZombiesStillAround() const;
    const std::vector<Ref<ZombieGroup>>& GetZombieGroups() const { return zombieGroups; }
    /// The newest group, or null.
    ZombieGroup* GetRandomZombieGroup() const;
    /// The newest zombie of the newest group, or null.
    Zombie* GetRandomZombie() const;
    void AlertRandomZombie();
    const std::optional<HordeSpawner>& GetCurrentHordeSpawner() const { return currentHordeSpawner; }

    template <class Owner, class Listener>
    void AddZombieKilledListener(Owner* owner, Listener listener)
    {
        onZombieKilledAction.Add(owner, listener);
    }
    void OnZombieKilled() { onZombieKilledAction.Raise(); }

    /// From the horde's arrival until daybreak, the date is shown in red.
    bool IsHordeWarningOn() const { return isHordeWarningOn; }
    void SetHordeWarning(bool on);

    bool ZombiesAreLoaded = false;

    /// Raised at every death, whoever caused it.
    Event<> onZombieKilledAction;
    Event<bool> hordeWarningChanged;

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Alerts every zombie that a noise has reached.
    void AlertZombiesWithin(Vec2 centre, float radius);
    void RunHordeNightHour(int hour);
    void RunOrdinaryNightHour(int hour);
    void EndHordeNight();
    Routine SpawnHorde(Ref<ZombieGroup> group);
    void StopHorde();

    const ZombieData& data = ZombieData::Get();
    std::vector<Ref<ZombieGroup>> zombieGroups;
    std::optional<HordeSpawner> currentHordeSpawner;
    RoutineHandle hordeSpawning;
    bool isHordeWarningOn = false;
};

} // namespace corvane
