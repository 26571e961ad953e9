#pragma once

#include "core/goods/resource.h"
#include "population/citizens/citizen.h"

namespace corvane {

class Rifle;
class SnipingLocation;
class TextPopup;
class Wall;
class Zombie;

/// Spends the night on a tower or a wall section, and shoots at alerted zombies with bullets from the stock.
/// From a wall it only shoots at that wall's attackers.
class Sniper : public Citizen {
public:
    Sniper();

    /// The post and the bed may be null.
    void Initialisation(SnipingLocation* post, bool upLadder, bool isWorking, bool isOutsideCorvane, bool returningHome,
                        SleepLocation* currentSleepLocation);

    void OnTurnDay() override;
    void OnTurnNight() override;
    bool ShouldBeAwake() const override;

    void Alert()
    {
        if (isUpLadder)
            TrySniping();
    }
    /// Takes a target, if there is one, unless it is shooting already. Without a post any alerted zombie will do.
    void TrySniping();
    /// The newest alerted zombie that no sniper has taken, of those attacking `wall` if one is given.
    static Zombie* GetZombieToShoot(const Wall* wall);
    static int GetBulletDamage(BulletType bulletType, bool criticalHit);
    void SetLaserSightOpacity(float newOpacity, float duration);
    void SetLaserSightTarget(Zombie* zombie, float duration);

    SnipingLocation* GetSnipingLocation() const { return snipingLocation; }

    /// From the top of the ladder until it starts down again.
    bool isUpLadder = false;
    /// From being sent home until being sent out.
    bool isReturningHome = false;
    bool isSniping = false;

private:
    void OnDestroy() override;

    void GoToLadder();
    Routine ClimbLadder();
    void GoToSnipingPos();
    Routine DescendLadder();
    void WalkOnTop(Vec2 destination, Vec2 figureOffset, Action onArrival);
    void StartClimbing(Vec2 figureOffset);
    void StepOffLadder();
    /// To the rules a climber stands at the foot of the ladder: only the figure goes up and down.
    void MoveFigure(Vec2 offset, float seconds);
    Vec2 LadderTop() const;
    void LeavePost();

    Routine Snipe();
    void Fire(BulletType bullet);
    void ShowOutOfAmmunition();
    void StopSniping();

    Rifle& rifle;
    Ref<SnipingLocation> snipingLocation;
    Vec2 snipingPos{};
    Vec2 ladderPos{};
    Ref<Zombie> target;
    Ref<TextPopup> noAmmoPopup;
    RoutineHandle shooting;
    RoutineHandle climbing;
    RoutineHandle figureMove;
};

} // namespace corvane
