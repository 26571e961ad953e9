#pragma once

#include "population/citizens/citizen.h"

namespace corvane {

class Wall;
class Zombie;

/// Holds one wall section whenever it is not safe: it waits on the inside until the section pairs it with an
/// attacker, and stabs that zombie through the wall until it is dead. It decides for itself, in every frame, when
/// to go out and when to go home.
class KnifeFighter : public Citizen {
public:
    enum class KnifeFighterState {
        IDLE_AT_HOME,
        IDLE_AT_WALL,
        MOVING_TO_WALL,
        MOVING_TO_ZOMBIE,
        ATTACKING_ZOMBIE,
        GOING_HOME
    };

    /// Seconds between two strikes.
    static constexpr float KNIFE_PERIOD = 1.5f;

    KnifeFighter() : Citizen(Role::KnifeFighter) {}

    /// The wall and the bed may be null. A fight that was under way starts again as if from home, unless the day is
    /// safe by now.
    void Initialisation(Wall* wall, KnifeFighterState knifeFighterState, SleepLocation* currentSleepLocation);

    void OnTurnDay() override {}
    void OnTurnNight() override {}
    bool ShouldBeAwake() const override;
    void OnArriveAtHome() override;

    void AttachToWall(Wall* wall);
    /// Its zombie goes back to the section, for another fighter.
    void DetachFromWall(bool goHome, bool decrementKFTarget, bool decrementAggregateKFTarget);
    bool IsAttachedToWall() const { return assignedWall; }
    Wall* GetAssignedWall() const { return assignedWall; }

    /// It goes for this zombie in its next frame, or once it has rested from the last kill.
    void AssignZombie(Zombie* zombie);
    Zombie* GetAssignedZombie() const { return assignedZombie; }
    bool HasAnAssignedZombie() const { return assignedZombie; }
    bool IsAssigned() const { return HasAnAssignedZombie(); }

    void NextAction();
    void SetState(KnifeFighterState newState);
    /// Follows the inside of the wall after an upgrade.
    void RecalculatePositionOnWall();

    KnifeFighterState CurrentState = KnifeFighterState::IDLE_AT_HOME;

private:
    void OnUpdate() override { NextAction(); }
    void OnDestroy() override;

    bool IsOffDuty() const;
    bool IsFighting() const;
    void OfferForPairing();
    void MoveToWall(bool keepsItsPlace);
    void MoveToZombie();
    Routine Attack();
    bool HitZombie();

    Ref<Zombie> assignedZombie;
    Ref<Wall> assignedWall;
    /// It is among its section's unpaired fighters.
    bool waitingForZombieAssigning = false;
    Vec2 currentWallPosition{};
    RoutineHandle striking;
};

} // namespace corvane
