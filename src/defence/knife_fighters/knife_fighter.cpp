/*
 * Drives a knife fighter between home, its wall and a zombie. NextAction chooses what to do from
 * the time of day and the pairing, and SetState carries it out by starting a walk or the strikes.
 * Walks to the wall or a zombie end in a callback that sets the next state. The wall is offered
 * the fighter through OfferForPairing, and AssignZombie takes the answer. Losing the wall, in
 * DetachFromWall, ends duty and gives the zombie up.
 */
#include "defence/knife_fighters/knife_fighter.h"

#include "core/stats/stats_manager.h"
#include "core/time/time_controller.h"
#include "defence/walls/wall.h"
#include "defence/zombies/zombie.h"
#include "feedback/audio/audio_manager.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "population/citizens/citizen_navigation.h"
#include "population/citizens/figure.h"
#include "population/roster/citizen_manager.h"
#include "population/skills/skill_variables.h"
#include "settlement/buildings/buildings_manager.h"

namespace corvane {

using enum KnifeFighter::KnifeFighterState;

namespace {

/// Seconds either way.
constexpr float COOLDOWN_SPREAD = 0.25f;
/// The wait before the first strike, as a share of a cooldown.
constexpr float WIND_UP_SHARE = 0.2f;
constexpr SoundOptions STRIKE_SOUND = {.volume = 0.1f, .varyPitch = true, .maxPitchDelta = 0.3f};
constexpr std::array STRIKE_CLIPS = {AudioManager::SOUNDS.SFX.KNIFE1, AudioManager::SOUNDS.SFX.KNIFE2};

float RollCooldown()
{
    const float cooldown = SkillVariables::Get().KnifeFighterCooldownTime.Value;
    return RulesRandom().Range(cooldown - COOLDOWN_SPREAD, cooldown + COOLDOWN_SPREAD);
}

int RollDamage()
{
    const SkillVariables& skills = SkillVariables::Get();
    // Range leaves out its upper bound for whole numbers, so the 1 makes the highest damage
    // possible: 5 and 8 give 5, 6, 7 or 8.
    return RulesRandom().Range(static_cast<int>(skills.KnifeFighterMinDamage.Value),
                               static_cast<int>(skills.KnifeFighterMaxDamage.Value) + 1);
}

float MoveSpeed()
{
    return SkillVariables::Get().CitizenMoveSpeed.Value;
}

} // namespace

void KnifeFighter::Initialisation(Wall* wall, KnifeFighterState knifeFighterState, SleepLocation* currentSleepLocation)
{
    Citizen::Initialisation(nullptr, currentSleepLocation);
    currentWallPosition = WorldPosition();
    // Written directly, so that the tests below see the given state before SetState starts
    // anything for it.
    CurrentState = knifeFighterState;
    // Whoever counts as at home is not sent there, and would stand out in the open until nightfall.
    if (!IsOffDuty() && CitizenManager::Instance()->IsSafeAndDay())
        SetState(GOING_HOME);
    else
        SetState(IsFighting() ? IDLE_AT_HOME : knifeFighterState);
    if (wall)
        AttachToWall(wall);
}

bool KnifeFighter::ShouldBeAwake() const
{
    return TimeController::Instance()->IsNight();
}

bool KnifeFighter::IsOffDuty() const
{
    return CurrentState == IDLE_AT_HOME || CurrentState == GOING_HOME;
}

bool KnifeFighter::IsFighting() const
{
    return CurrentState == MOVING_TO_ZOMBIE || CurrentState == ATTACKING_ZOMBIE;
}

void KnifeFighter::OnArriveAtHome()
{
    Citizen::OnArriveAtHome();
    // Also after a change of bed has called it home in mid-fight: a fighter at home goes out again to its zombie,
    // but one that still thought itself on its way there would wait at home for good.
    CurrentState = IDLE_AT_HOME;
}

void KnifeFighter::OnDestroy()
{
    Citizen::OnDestroy();
    // Both targets go down with the fighter. The first false chooses IDLE_AT_HOME, which starts no
    // walk for a citizen that is being destroyed.
    DetachFromWall(false, true, true);
}

void KnifeFighter::AttachToWall(Wall* wall)
{
    // Without this, the fighter would leave its wall and lose its zombie only to join the same
    // wall again.
    if (assignedWall == wall)
        return Log::Warning("Tried to assign a knife fighter to a wall that they were already assigned to");
    // The targets stay as they are, because the fighter only changes walls. If it had one, this
    // also drops its zombie and leaves it in IDLE_AT_HOME, from where NextAction can send it out.
    // It must come before the new wall is stored, as it clears `assignedWall`.
    DetachFromWall(false, false, false);
    assignedWall = wall;
    wall->AddOnWallUpgradeListener(this, &KnifeFighter::RecalculatePositionOnWall);
    wall->AssignKnifeFighter(this);
}

void KnifeFighter::DetachFromWall(bool goHome, bool decrementKFTarget, bool decrementAggregateKFTarget)
{
    // Cleared first, so that a further call made while the wall is being told finds nothing to
    // detach.
    Wall* wall = std::exchange(assignedWall, nullptr);
    if (!wall)
        return;
    wall->UnassignKnifeFighter(this);
    // Gives the wall the zombie that was being fought, or null if there was none, and forgets it
    // here.
    wall->OnKnifeFighterDetachEarly(std::exchange(assignedZombie, nullptr));
    wall->RemoveOnWallUpgradeListener(this);
    if (decrementKFTarget)
        wall->DecrementKnifeFighterTarget();
    if (decrementAggregateKFTarget)
        BuildingsManager::Instance()->DecrementKnifeFighterTargetAggregate();
    SetState(goHome ? GOING_HOME : IDLE_AT_HOME);
}

// Only records the pairing; the fighter sets out at the next NextAction. With null it is free to
// be offered again.
void KnifeFighter::AssignZombie(Zombie* zombie)
{
    assignedZombie = zombie;
    waitingForZombieAssigning = false;
}

// Takes at most one step a call, in order of weight: safety, then a zombie, then an offer, then
// the way to the wall. A fighter at home without a zombie is first offered, and leaves for the
// wall at a later call if it is still waiting.
void KnifeFighter::NextAction()
{
    if (!assignedWall)
        return;
    if (CitizenManager::Instance()->IsSafeAndDay()) {
        if (!IsOffDuty())
            SetState(GOING_HOME);
    } else if (assignedZombie) {
        // A fighter already on its way or striking is left alone, since setting the state again
        // would restart it.
        if (!IsFighting())
            SetState(MOVING_TO_ZOMBIE);
    } else if (!waitingForZombieAssigning) {
        OfferForPairing();
    } else if (IsOffDuty()) {
        SetState(MOVING_TO_WALL);
    }
}

void KnifeFighter::OfferForPairing()
{
    // Set before the wall is told: should the wall pair the two at once, AssignZombie clears the
    // flag, and setting it afterwards would leave the fighter waiting for good.
    waitingForZombieAssigning = true;
    assignedWall->AddKnifeFighterToUnassigned(this);
}

// The idle states start nothing. A state whose wall or zombie is missing may be replaced at once,
// as MoveToWall and MoveToZombie call back into this.
void KnifeFighter::SetState(KnifeFighterState newState)
{
    const KnifeFighterState oldState = std::exchange(CurrentState, newState);
    // Strikes left running would go on during the walk, and their end would write IDLE_AT_WALL
    // over the new state.
    striking.Stop();
    if (newState == MOVING_TO_WALL)
        MoveToWall(oldState == IDLE_AT_WALL || oldState == MOVING_TO_WALL);
    else if (newState == MOVING_TO_ZOMBIE)
        MoveToZombie();
    else if (newState == ATTACKING_ZOMBIE)
        striking = StartRoutine(Attack());
    else if (newState == GOING_HOME)
        GoHome();
}

// Runs when the wall is upgraded and its line may have moved. A fighter in mid-fight walks to its
// zombie's new spot and begins again with the wind-up; one that is off duty has no spot to
// correct.
void KnifeFighter::RecalculatePositionOnWall()
{
    if (!assignedWall)
        SetState(IDLE_AT_HOME);
    else if (!IsOffDuty())
        SetState(IsFighting() ? MOVING_TO_ZOMBIE : MOVING_TO_WALL);
}

void KnifeFighter::MoveToWall(bool keepsItsPlace)
{
    if (!assignedWall)
        return SetState(IDLE_AT_HOME);
    // A fighter that was at the wall or on its way keeps the matching spot, so an upgrade does not
    // scatter those who stand there. One from elsewhere gets a random spot.
    currentWallPosition = keepsItsPlace ? assignedWall->GetMatchingInnerWallPosition(currentWallPosition, 0)
                                        : assignedWall->GetRandomPositionAlongWall(0);
    OnLeaveHome();
    navigation.PathfindToPosition(currentWallPosition, MoveSpeed(), [this] { SetState(IDLE_AT_WALL); });
}

void KnifeFighter::MoveToZombie()
{
    if (!assignedWall)
        return SetState(GOING_HOME);
    if (!assignedZombie)
        return SetState(IDLE_AT_HOME);

    // The spot is on the inner side of the wall, level with the zombie, so the fighter strikes
    // from behind the wall.
    currentWallPosition = assignedWall->GetMatchingInnerWallPosition(assignedZombie->position, 0);
    OnLeaveHome();
    const auto attack = [this] { SetState(ATTACKING_ZOMBIE); };
    // Within the wall's bounds it slides straight along to the spot; from outside it has to find a
    // path.
    if (assignedWall->GetBounds().Contains(WorldPosition()))
        navigation.LerpToPosition(currentWallPosition, MoveSpeed(), attack);
    else
        navigation.PathfindToPosition(currentWallPosition, MoveSpeed(), attack);
}

// One whole fight: a short wind-up, strikes until the zombie is dead or gone, then a full
// cooldown. SetState can stop it at each wait.
Routine KnifeFighter::Attack()
{
    if (assignedZombie) {
        figure.Face(assignedZombie->position);
        // A fifth of a rolled cooldown: 0.4 seconds for a roll of 2.
        co_await Seconds(WIND_UP_SHARE * RollCooldown());
        // The zombie is tested again after each wait, as it may have been taken away or killed by
        // another meanwhile.
        while (assignedZombie && !HitZombie())
            co_await Seconds(KNIFE_PERIOD);
        // A new pairing waits until it has its breath back.
        co_await Seconds(RollCooldown());
    }
    // Written directly, because SetState would stop this very routine. From here NextAction can
    // offer the fighter again or send it to a zombie.
    CurrentState = IDLE_AT_WALL;
}

// Returns whether the strike killed, which ends the loop in Attack. The caller makes sure that
// there is a zombie.
bool KnifeFighter::HitZombie()
{
    figure.PlayOnce("work");
    const bool isDead = assignedZombie->DamageZombie(RollDamage(), false);
    // The clip comes from the cosmetic generator, so that sounds do not shift the rolls of the
    // rules.
    AudioManager::Instance()->PlayLocalSound(CosmeticRandom().Pick(STRIKE_CLIPS), AudioManager::MixerGroup::SFX,
                                             WorldPosition(), STRIKE_SOUND);
    EffectsAndPopupsManager::Instance()->DrawNoiseEffect(WorldPosition(),
                                                         SkillVariables::Get().KnifeFighterAverageNoiseRadius.Value,
                                                         EffectsAndPopupsManager::NoiseType::KNIFE_FIGHTER);
    // Counts every strike, deadly or not.
    StatsManager::Instance()->KnifeHits.IncrementCurrentValue();
    return isDead;
}

} // namespace corvane
