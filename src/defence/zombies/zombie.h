#pragma once

#include "core/engine_names.h"

namespace corvane {

class Wall;
class ZombieFigure;
class ZombieGroup;

enum class ZombieTask { WANDERING, MOVING_TO_WALL, DAMAGING_WALL };
enum class ZombieMovementType { WONDERING, AGGREVATED };

/// One attacker of the night. It wanders in its pool or marches with the horde until something alerts it, and then
/// beats on the wall between it and the centre until it dies. Its position is a position in the world.
class Zombie : public Node {
public:
    Zombie();

    /// The health of a zombie of that kind that has not been hurt.
    static float FullHealth(bool isBig);

    void SpawnInPool(ZombieGroup* group, Vec2 initialWanderPos);
    void SpawnInHorde(ZombieGroup* group, Vec2 movementDirVector);
    // One of these two comes before Load.
    void LoadInPool() { hordeBehaviour = false; }
    void LoadInHorde(Vec2 movementDirVector);
    /// Takes up the stored task at once: a zombie that was at a wall strikes it within this call.
    void Load(ZombieGroup* group, float storedHealth, ZombieTask zombieTask, Vec2 initialZombiePosition);

    /// Sends it for the wall between it and the centre. False, and it wanders on, if that wall is not built.
    bool Alert();
    /// Leaves for the day, unless it is busy with a wall.
    void Retreat();
    /// Whether it is dead after the hit.
    bool DamageZombie(int damage, bool criticalDamage);
    /// It leaves its group and its wall at once, and the world a quarter of a second later. It dies only once.
    void KillZombie(bool byPlayer);
    void NaturallyDespawnZombie();

    /// Returns the seconds until it arrives.
    float MoveTo(Vec2 targetPos, ZombieMovementType movementType, float delay, Action executeAfter = {});
    float GetMoveSpeed(ZombieMovementType movementType) const;
    void InterruptMoving();
    void InterruptWallDamage() { wallDamage.Stop(); }

    /// Logs an error if there is none.
    Wall* GetTargetedWall() const;
    bool IsTargeting(const Wall* wall) const { return targetedWall == wall; }
    bool IsBig() const { return breed.isBig; }
    bool IsDying() const { return isDying; }
    bool GetAlerted() const { return alerted; }
    float GetHealth() const { return health; }
    bool GetHordeBehaviour() const { return hordeBehaviour; }
    Vec2 GetHordeMovementDirVector() const { return hordeMovementDirVector; }
    ZombieTask GetZombieTask() const { return currentTask; }
    Vec2 GetInitialPosition() const { return initialPos; }
    void SetGroup(ZombieGroup* newGroup);
    /// How far from the face of a wall it stands to strike.
    float GetReach() const { return breed.reach; }
    /// Shows it within reach of the knife fighter that it has been paired with.
    void PushToFront();
    /// Where its figure stands: its place, or in a crowd at a wall, somewhere in the crowd behind it. What is shown of
    /// a hit or a miss rises from there, over the zombie that the player saw.
    Vec2 GetFigurePosition() const;
    /// Where a shot is aimed.
    Vec2 GetChestPosition() const;

    /// A sniper has it in its sights, so the others pass it over.
    bool beingSniped = false;

protected:
    /// All that differs between the kinds of zombie.
    struct Breed {
        bool isBig;
        float health;
        int wallDmgPerSecond;
        float wanderSpeed;
        float aggravatedSpeed;
        int skillPoints;
        float reach;
        float chestHeight;
    };

    explicit Zombie(const Breed& breed);

private:
    void OnStart() override;
    void OnGameOver();

    void Spawn(ZombieGroup* newGroup);
    void StartWandering();
    Routine Wander();
    bool NextTask();
    Routine Walk(Vec2 target, float speed, float delay, Action onArrival);
    void LeaveWall();
    void GoForWall(Wall& wall, Vec2 attackPos);
    void ReachWall();
    void BeginDamagingWall();
    Routine BeatOnWall();
    Routine BleedOnBarbs();

    static const Breed SMALL;

    const Breed& breed;
    ZombieFigure& figure;
    Ref<Wall> targetedWall;
    Ref<ZombieGroup> group;
    float health;
    ZombieTask currentTask = ZombieTask::WANDERING;
    bool hordeBehaviour = false;
    bool alerted = false;
    bool isDying = false;
    /// It was saved at a wall, so its alert starts the attack where it stands.
    bool loadingAtWallZombie = false;
    Vec2 hordeMovementDirVector{};
    /// Where it came from, and where it goes back to at dawn.
    Vec2 initialPos{};
    RoutineHandle walk;
    RoutineHandle wandering;
    RoutineHandle wallDamage;
    RoutineHandle barbedDamage;
};

} // namespace corvane
