#pragma once

#include "defence/snipers/sniping_location.h"
#include "defence/walls/wall_data.h"
#include "defence/walls/wall_section.h"
#include "population/jobs/job.h"
#include "population/jobs/job_location.h"
#include "settlement/buildings/building.h"

namespace corvane {

class KnifeFighter;
class WallView;
class Worker;
class Zombie;

/// One of the six sections of the wall, and the place where the night is fought: zombies beat on it, workers mend
/// it, snipers stand on it, and it pairs its knife fighters with its attackers. At no health the run is over.
class Wall : public Building, public JobLocation, public SnipingLocation {
public:
    using WallLocation = corvane::WallLocation;
    using WallMaterial = corvane::WallMaterial;

    explicit Wall(WallLocation location) : Wall(location, "Wall") {}

    int GetID() const { return id; }
    WallLocation GetWallLocation() const { return wallLocation; }
    /// The box that it fills in the world.
    const Rect& GetBounds() const { return section.bounds; }
    /// One unit away from the settlement.
    Vec2 GetOutward() const { return section.outward; }
    WallMaterial GetMaterial() const { return WALL_MATERIAL_AT_LEVEL.at(level); }
    bool IsWood() const { return GetMaterial() == WallMaterial::WOOD; }
    bool IsStone() const { return GetMaterial() == WallMaterial::STONE; }
    bool IsMetal() const { return GetMaterial() == WallMaterial::METAL; }
    bool IsBarbed() const { return level >= BARBED_WALL_LEVEL; }

    static std::string DescribeBuild(const BuildingTemplate&) { return {}; }
    static std::string DescribeLevel(const BuildingTemplate& kind, int atLevel);
    std::string GetCurrentLevelDescription() const override;
    std::string GetNextLevelDescription() const override;

    // Health.
    int GetCurrentHealth() const { return currentHealth; }
    int GetMaxHealth() const { return maxHealth; }
    void SetCurrentHealth(int health);
    /// Back to full health.
    void SetMaxHealth() { SetCurrentHealth(LevelData(level).maxHealth); }
    void DamageWall(int damage);
    /// Sounds a blow on its material at that place; rubble takes blows in silence.
    void PlayHitSound(Vec2 place);
    void RepairWall(int healthGain);
    /// The missing health that its workers will not cover.
    int GetRepairRequired() const;
    /// One of it mends one point of health.
    Resource GetRepairMaterial() const;
    /// An upgrade keeps the share of health. -1 at the top level.
    int CalcCurrentHealthAtNextLevel() const { return IsMaxLevel() ? -1 : HealthAtLevel(level + 1); }
    void AlertPlayerOfLowHealth();
    virtual void UpdateWallSprite();
    const WallView& GetView() const { return view; }

    template <class Owner, class Listener>
    void AddOnWallUpgradeListener(Owner* owner, Listener listener)
    {
        onWallUpgrade.Add(owner, listener);
    }
    void RemoveOnWallUpgradeListener(const Node* owner) { onWallUpgrade.Remove(owner); }
    void OnWallUpgrade() const { onWallUpgrade.Raise(); }

    // Repairs: one step for one worker.
    bool HasJobVacancy(const Citizen*) const override { return true; }
    std::shared_ptr<Job> CreateJob(Citizen& citizen) override;
    std::shared_ptr<Job> LoadJob(Citizen& citizen, JobSteps steps);
    void OnKillJob(Citizen& citizen) override;
    void OnFinishStep(Citizen& citizen, int stepNum, int loopNum) override;
    bool CitizenHasFinishedJob(const Citizen& citizen) const override;

    // Where to stand. `offset` moves a place outwards.
    Vec2 GetAttackPositionAlongWall(const Zombie& zombie) const;
    Vec2 GetRandomPositionAlongWall(float offset) const;
    /// The place on the inside that is level with `pos`.
    Vec2 GetMatchingInnerWallPosition(Vec2 pos, float offset) const;

    // Snipers.
    bool HasSniperVacancy() const override { return GetCurrentSniperCount() < GetSniperCapacity(); }
    void UnassignSniper(Sniper* sniper) override;
    void AssignSniper(Sniper* sniper) override;
    int GetSniperCapacity() const override { return IsCompromised() ? 0 : sniperCapacity; }
    int GetCurrentSniperCount() const override { return static_cast<int>(currentSnipers.size()); }
    Vec2 GetLadderPos() const override { return section.LadderFoot(LatestPost()); }
    Vec2 GetSnipingPos() const override { return section.FiringSpot(LatestPost()); }

    // Attackers. Adding one pairs it with a waiting fighter, if there is any.
    void AddZombieToUnassigned(Zombie* zombie);
    void RemoveZombieFromUnassigned(Zombie* zombie);
    void OnZombieStartAttacking(Zombie* zombie) { AddZombieToUnassigned(zombie); }
    void OnZombieKilled(Zombie* zombie) { RemoveZombieFromUnassigned(zombie); }
    void OnKnifeFighterDetachEarly(Zombie* zombie) { AddZombieToUnassigned(zombie); }

    // Knife fighters.
    void AssignKnifeFighter(KnifeFighter* fighter);
    void UnassignKnifeFighter(KnifeFighter* fighter);
    void AddKnifeFighterToUnassigned(KnifeFighter* fighter);
    void RemoveKnifeFighterFromUnassigned(KnifeFighter* fighter);
    /// Pairs the closest waiting fighter and unpaired attacker, then the closest of the rest, and so on.
    void TryAssignZombieFighterPairing();
    int GetKnifeFighterTarget() const { return knifeFighterTarget; }
    void SetKnifeFighterTarget(int target) { knifeFighterTarget = target; }
    void IncrementKnifeFighterTarget();
    void DecrementKnifeFighterTarget();
    void AttachRandomUnattachedKnifeFighter();
    /// Sends one home: one that is not fighting, if there is any.
    void DetachRandomKnifeFighter();
    /// Null if it has none.
    KnifeFighter* PeakLastKnifeFighter() const;
    int GetKnifeFighterAmount() const { return static_cast<int>(currentKnifeFighters.size()); }

    const WallLocation wallLocation;
    /// What saves know it by.
    const int id;
    /// How many knife fighters the player wants here.
    int knifeFighterTarget = 0;
    /// The living zombies that are at it or on their way, so that the snipers of a quiet section need not search.
    int attackerCount = 0;

    /// Raised at the end of every change of level.
    Event<> onWallUpgrade;
    Event<> healthChanged;

protected:
    Wall(WallLocation location, std::string_view className);

    void OnStart() override;
    bool IsWeak() const;

    WallView& view;

private:
    static const WallLevel& LevelData(int atLevel) { return WallData::Get().levels.at(atLevel); }

    void OnNewLevel() override;
    void OnBuildingCompromised(bool isLethalEvent) override;
    void StandAsBuilt();
    int HealthAtLevel(int atLevel) const;
    void DestroyWall();
    void CheckForLowHealth();
    bool TakeOn(Citizen& citizen);
    int LatestPost() const { return currentSnipers.size() == 1 ? 0 : 1; }

    const WallSection section;
    int currentHealth = 0;
    /// 0 until its first change of level.
    int maxHealth = 0;
    int sniperCapacity = 0;
    bool hasAlertedPlayerOfLowHealth = false;
    std::vector<Ref<Worker>> currentWorkers;
    std::vector<Ref<Sniper>> currentSnipers;
    std::vector<Ref<Zombie>> unassignedZombies;
    std::vector<Ref<KnifeFighter>> currentKnifeFighters;
    std::vector<Ref<KnifeFighter>> knifeFightersWithoutAssignedZombie;
};

} // namespace corvane
