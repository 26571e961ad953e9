/*
 * Runs a zombie from its spawn or load to its death through a few routines. Wander() walks it leg
 * by leg and asks NextTask() before each; once that leads to Alert() and a wall is found,
 * GoForWall() ends the wandering and walks it there, and ReachWall() starts the blows and, on a
 * barbed wall, the bleeding. KillZombie() is the common way out for kills and for retreats.
 * `currentTask` ties these together: only a zombie that is still WANDERING can retreat.
 */
#include "defence/zombies/zombie.h"

#include "core/achievements/games_service_manager.h"
#include "core/flow/run_state.h"
#include "core/stats/stats_manager.h"
#include "core/util/animation.h"
#include "defence/walls/wall.h"
#include "defence/zombies/big_zombie.h"
#include "defence/zombies/zombie_figure.h"
#include "defence/zombies/zombie_group.h"
#include "defence/zombies/zombie_manager.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "population/roster/citizen_manager.h"
#include "population/skills/skill_system_manager.h"
#include "settlement/buildings/buildings_manager.h"

namespace corvane {

namespace {

/// Half the side of the square around the centre in which no zombie can miss the settlement.
constexpr float CENTRAL_SQUARE = 2.3f;
constexpr float MIN_WANDER_DELAY = 0.1f;
constexpr float MAX_WANDER_DELAY = 3;
// A blow deals the whole of wallDmgPerSecond, so that is a true rate only while this stays at 1.
constexpr float SECONDS_BETWEEN_BLOWS = 1;
constexpr int BARB_DAMAGE = 1;
constexpr float SECONDS_BETWEEN_BARBS = 3;
constexpr float DEATH_SECONDS = 0.25f;
constexpr int NAME_COUNT = 10'000;

/// It is seen to fall before it dwindles.
const Curve DEATH_CURVE = {{0, 0}, {0.6f, 0.1f, 0.5f, 0.5f}, {1, 1, 4, 4}};

// Gives (0.6, 0.8) for (3, 4). Zero is handled apart, because it has no direction to normalize.
Vec2 OneStepAlong(Vec2 direction)
{
    return engine::NearlyEqual(direction, {}) ? Vec2{} : glm::normalize(direction);
}

} // namespace

const Zombie::Breed Zombie::SMALL = {.isBig = false,
                                     .health = 10,
                                     .wallDmgPerSecond = 1,
                                     .wanderSpeed = GlobalVariables::ZOMBIE_MOVE_SPEED,
                                     .aggravatedSpeed = GlobalVariables::ZOMBIE_AGGREVATED_MOVE_SPEED,
                                     .skillPoints = GlobalVariables::SMALLZOMBIE_SKILLPOINT_REWARD,
                                     .reach = 0.025f,
                                     .chestHeight = 0.035f};

Zombie::Zombie() : Zombie(SMALL) {}

float Zombie::FullHealth(bool isBig)
{
    return isBig ? BigZombie::FULL_HEALTH : SMALL.health;
}

Zombie::Zombie(const Breed& breed) : breed(breed), figure(Add<ZombieFigure>(breed.isBig)), health(breed.health) {}

void Zombie::OnStart()
{
    RunState::Current()->AddGameOverListener(this, &Zombie::OnGameOver, true);
}

void Zombie::OnGameOver()
{
    // This also stops the shrinking that would have ended in Destroy(), which is why a dying
    // zombie has to be destroyed here.
    StopAllRoutines();
    // It has left its group, so a continue would not find it to clear it away.
    if (isDying)
        Destroy();
}

void Zombie::Spawn(ZombieGroup* newGroup)
{
    name = fmt::format("Zombie {}", CosmeticRandom().Range(0, NAME_COUNT));
    initialPos = position;
    SetGroup(newGroup);
}

void Zombie::SetGroup(ZombieGroup* newGroup)
{
    group = newGroup;
}

void Zombie::SpawnInPool(ZombieGroup* newGroup, Vec2 initialWanderPos)
{
    Spawn(newGroup);
    MoveTo(initialWanderPos, ZombieMovementType::WONDERING, 0, [this] { StartWandering(); });
}

void Zombie::SpawnInHorde(ZombieGroup* newGroup, Vec2 movementDirVector)
{
    LoadInHorde(movementDirVector);
    Spawn(newGroup);
    StartWandering();
}

// For a stored horde member this has to come before Load(), which may call Retreat(), and that
// treats a horde differently.
void Zombie::LoadInHorde(Vec2 movementDirVector)
{
    hordeMovementDirVector = movementDirVector;
    hordeBehaviour = true;
}

// Leaves `position` alone: `initialZombiePosition` is only where a retreat leads. After a game
// over no routine is started. A zombie stored on its way to a wall or at one also goes through
// StartWandering(), where NextTask() sees its task and alerts it at once.
void Zombie::Load(ZombieGroup* newGroup, float storedHealth, ZombieTask zombieTask, Vec2 initialZombiePosition)
{
    SetGroup(newGroup);
    initialPos = initialZombiePosition;
    health = storedHealth;
    currentTask = zombieTask;
    if (RunState::Current()->IsGameOver)
        return;

    loadingAtWallZombie = currentTask == ZombieTask::DAMAGING_WALL;
    if (currentTask == ZombieTask::WANDERING && ZombieManager::IsPastRetreat())
        Retreat();
    else
        StartWandering();
}

float Zombie::GetMoveSpeed(ZombieMovementType movementType) const
{
    return movementType == ZombieMovementType::WONDERING ? breed.wanderSpeed : breed.aggravatedSpeed;
}

Vec2 Zombie::GetFigurePosition() const
{
    return position + figure.position;
}

Vec2 Zombie::GetChestPosition() const
{
    return GetFigurePosition() + Vec2(0, breed.chestHeight);
}

void Zombie::PushToFront()
{
    figure.PushToFront();
}

// Replaces any walk under way, whose `executeAfter` is then never called. Returns the seconds
// until arrival: 2 units at a speed of 0.5 after a delay of 3 make 7.
float Zombie::MoveTo(Vec2 targetPos, ZombieMovementType movementType, float delay, Action executeAfter)
{
    const float speed = GetMoveSpeed(movementType);
    const float duration = glm::distance(position, targetPos) / speed;
    walk.Stop();
    walk = StartRoutine(Walk(targetPos, speed, delay, std::move(executeAfter)));
    return duration + delay;
}

Routine Zombie::Walk(Vec2 target, float speed, float delay, Action onArrival)
{
    const Vec2 start = position;
    if (!engine::NearlyEqual(start, target)) {
        if (delay > 0) {
            figure.Stand();
            co_await Seconds(delay);
        }
        figure.Walk(target - start, speed);
        const float progressPerSecond = speed / glm::distance(start, target);
        for (float progress = 0; progress < 1;) {
            co_await NextFrame();
            progress = std::min(1.0f, progress + progressPerSecond * Time::Delta());
            position = Lerp(start, target, progress);
            figure.TakeRank(progress);
        }
    }
    // Kept last, since the callback may lead to another MoveTo(), which stops this very walk.
    if (onArrival)
        onArrival();
}

void Zombie::InterruptMoving()
{
    walk.Stop();
    wandering.Stop();
}

void Zombie::StartWandering()
{
    wandering = StartRoutine(Wander());
}

// A horde member goes one unit at a time along its direction without a pause, and others go to
// random points within the group's bounds. It waits for the time that MoveTo() reckoned, not for
// the arrival itself; the next leg simply starts from where the zombie is.
Routine Zombie::Wander()
{
    while (group && !NextTask()) {
        const Vec2 target =
            hordeBehaviour ? position + OneStepAlong(hordeMovementDirVector) : group->GetRectBounds().GetRandPoint(0);
        const float pause = hordeBehaviour ? 0 : RulesRandom().Range(MIN_WANDER_DELAY, MAX_WANDER_DELAY);
        // Also clears a stored task for which Alert() found no wall, so that NextTask() goes back
        // to place and chance.
        currentTask = ZombieTask::WANDERING;
        const float untilArrival = MoveTo(target, ZombieMovementType::WONDERING, pause);
        co_await Seconds(untilArrival);
    }
}

// At (1, -2) the alert is certain; at (1, 2.5) it is left to the roll. Even then Alert() can fail,
// and the wandering goes on.
bool Zombie::NextTask()
{
    const bool wasLoadedAlerted = currentTask != ZombieTask::WANDERING;
    const bool isNearCentre = std::abs(position.x) < CENTRAL_SQUARE && std::abs(position.y) < CENTRAL_SQUARE;
    if (wasLoadedAlerted || isNearCentre || RulesRandom().Value() <= GlobalVariables::ZOMBIE_NATURAL_ALERT_CHANCE)
        return Alert();
    return false;
}

bool Zombie::Alert()
{
    if (isDying)
        return false;

    // Used up even if no wall is found, so that a later alert walks to its attack point as usual.
    const bool attacksWhereItStands = std::exchange(loadingAtWallZombie, false);
    Vec2 attackPos{};
    Wall* wall = BuildingsManager::Instance()->GetNearestWallToAttack(*this, attackPos);
    if (!wall || wall->level == 0) {
        Log::Info("Zombie could not find wall... started wandering again");
        return false;
    }

    if (!std::exchange(alerted, true) && group)
        group->OnZombieAlerted();
    // The chest is halfway up, whatever the breed.
    EffectsAndPopupsManager::Instance()->DrawZombieAlertPopup(*this, 2 * (GetChestPosition().y - position.y));
    GoForWall(*wall, attacksWhereItStands ? position : attackPos);
    CitizenManager::Instance()->AlertSnipers(true);
    return true;
}

// The old wall has to be left before `targetedWall` changes, or the wrong count would go down. The
// rank is the count before this zombie is added: the third attacker gets 2.
void Zombie::GoForWall(Wall& wall, Vec2 attackPos)
{
    InterruptMoving();
    InterruptWallDamage();
    barbedDamage.Stop();
    LeaveWall();

    targetedWall = &wall;
    figure.ChooseRank(wall.GetOutward(), wall.attackerCount++);
    currentTask = ZombieTask::MOVING_TO_WALL;
    MoveTo(attackPos, ZombieMovementType::AGGREVATED, 0, [this] { ReachWall(); });
}

// Leaves `targetedWall` set, so it may run only once for each target. GoForWall() sets the next
// one straight after, and KillZombie() gets here only once.
void Zombie::LeaveWall()
{
    if (!targetedWall)
        return;
    targetedWall->RemoveZombieFromUnassigned(this);
    --targetedWall->attackerCount;
}

Wall* Zombie::GetTargetedWall() const
{
    if (!targetedWall)
        Log::Error("Targeted wall is null");
    return targetedWall;
}

void Zombie::ReachWall()
{
    // Comes before the barbs: a prick may kill, and LeaveWall() then takes the zombie off the list
    // that this puts it on.
    BeginDamagingWall();
    if (targetedWall->IsBarbed())
        barbedDamage = StartRoutine(BleedOnBarbs());
}

void Zombie::BeginDamagingWall()
{
    currentTask = ZombieTask::DAMAGING_WALL;
    figure.TakeRank(1);
    figure.Attack(-targetedWall->GetOutward());
    targetedWall->AddZombieToUnassigned(this);
    wallDamage = StartRoutine(BeatOnWall());
}

Routine Zombie::BeatOnWall()
{
    while (targetedWall) {
        targetedWall->PlayHitSound(position);
        if (!GlobalVariables::GOD_MODE)
            targetedWall->DamageWall(breed.wallDmgPerSecond);
        co_await Seconds(SECONDS_BETWEEN_BLOWS);
    }
}

// The first prick comes at once, so a small zombie with its full 10 health dies at the tenth,
// after 27 seconds. It counts as the player's kill.
Routine Zombie::BleedOnBarbs()
{
    while (!isDying) {
        DamageZombie(BARB_DAMAGE, false);
        co_await Seconds(SECONDS_BETWEEN_BARBS);
    }
}

// Returns true for any hit that leaves no health, even on a zombie already dying, but only the
// first such hit counts as a kill and earns points. `criticalDamage` changes the popup alone.
bool Zombie::DamageZombie(int damage, bool criticalDamage)
{
    figure.FlashHit();
    EffectsAndPopupsManager& effects = *EffectsAndPopupsManager::Instance();
    if (criticalDamage)
        effects.DrawCriticalValuePopup(GetFigurePosition(), -damage);
    else
        effects.DrawValuePopup(GetFigurePosition(), -damage);

    health -= static_cast<float>(damage);
    if (health > 0)
        return false;
    if (!isDying) {
        StatsManager::Instance()->ZombiesKilled.IncrementCurrentValue();
        KillZombie(true);
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_firstBlood);
    }
    return true;
}

void Zombie::KillZombie(bool byPlayer)
{
    if (std::exchange(isDying, true))
        return;

    LeaveWall();
    if (group) {
        group->RemoveZombieFromGroup(this);
        group->CheckToRemoveGroup();
    }
    figure.Die(DEATH_SECONDS);
    StartRoutine(Animation::ScaleAnimation(
        &figure, figure.scale, {},
        {.animationCurve = DEATH_CURVE, .duration = DEATH_SECONDS, .executeOnFinish = [this] { Destroy(); }}));

    ZombieManager::Instance()->OnZombieKilled();
    if (byPlayer)
        SkillSystemManager::Instance()->AwardSkillPoints(breed.skillPoints);
}

void Zombie::Retreat()
{
    if (currentTask != ZombieTask::WANDERING)
        return;
    if (hordeBehaviour)
        return KillZombie(false);

    // Wandering has to stop as well, or its next leg would replace the walk home. The task stays
    // WANDERING, which NaturallyDespawnZombie() checks on arrival; an alert on the way calls the
    // retreat off.
    InterruptMoving();
    MoveTo(initialPos, ZombieMovementType::AGGREVATED, 0, [this] { NaturallyDespawnZombie(); });
}

void Zombie::NaturallyDespawnZombie()
{
    if (currentTask == ZombieTask::WANDERING)
        KillZombie(false);
}

} // namespace corvane
