/*
 * Takes a citizen up a ladder to a sniping post at nightfall, lets it shoot alerted zombies from
 * there, and brings it down and home by day. Movement is a chain in which each walk or climb
 * starts the next step as it ends, and isUpLadder tells where to join the chain. Shooting is a
 * loop of its own: TrySniping claims a target, Snipe aims and fires, and StopSniping gives the
 * claim back. The rifle shows the aim and decides nothing.
 */
#include "defence/snipers/sniper.h"

#include "core/constants/global_variables.h"
#include "core/constants/layers.h"
#include "core/stats/stats_manager.h"
#include "core/text/localisation_manager.h"
#include "core/time/time_controller.h"
#include "core/util/animation.h"
#include "core/util/reversed.h"
#include "defence/snipers/rifle.h"
#include "defence/walls/wall.h"
#include "defence/zombies/zombie.h"
#include "defence/zombies/zombie_group.h"
#include "defence/zombies/zombie_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "feedback/audio/audio_manager.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "population/citizens/citizen_navigation.h"
#include "population/citizens/figure.h"
#include "population/roster/citizen_manager.h"
#include "population/skills/skill_variables.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

namespace {

// In seconds, both for the routine's wait and for the figure's move, so that they end together.
constexpr float LADDER_CLIMB_TIME = 3;
/// A ladder leans, so its top is this share of the way across to the firing spot.
constexpr float LADDER_LEAN = 0.4f;
constexpr float SHORTEST_LADDER = 0.04f;

// Seconds either way: a reload time of 3 would vary from 2.6 to 3.4.
constexpr float RELOAD_SPREAD = 0.4f;
constexpr float AIMING_LASER_OPACITY = 0.3f;
constexpr float LASER_FADE_SECONDS = 0.5f;
constexpr float LASER_OFF_SECONDS = 0.1f;

constexpr SoundOptions LADDER_SOUND = {.maxDistance = 0.5f, .volume = 0.3f, .pitch = 0.8f};
constexpr SoundOptions COCKING_SOUND = {.maxDistance = 0.3f, .volume = 0.2f, .varyPitch = true, .maxPitchDelta = 0.3f};
constexpr SoundOptions SHOT_SOUND = {.maxDistance = 3, .volume = 0.5f, .varyPitch = true, .maxPitchDelta = 0.3f};

struct BulletDamage {
    int normal;
    int critical;
};

// GetBulletDamage uses the value of BulletType as the index, so the rows must keep the order of
// that enum.
constexpr std::array<BulletDamage, 3> BULLET_DAMAGE = {{
    {GlobalVariables::BULLET_1_DAMAGE, GlobalVariables::BULLET_1_CRIT_DAMAGE},
    {GlobalVariables::BULLET_2_DAMAGE, GlobalVariables::BULLET_2_CRIT_DAMAGE},
    {GlobalVariables::BULLET_3_DAMAGE, GlobalVariables::BULLET_3_CRIT_DAMAGE},
}};

void PlaySound(AudioClip clip, Vec2 place, const SoundOptions& options)
{
    AudioManager::Instance()->PlayLocalSound(clip, AudioManager::MixerGroup::SFX, place, options);
}

} // namespace

Sniper::Sniper() : Citizen(Role::Sniper), rifle(Add<Rifle>(figure)) {}

void Sniper::Initialisation(SnipingLocation* post, bool upLadder, bool isWorking, bool isOutsideCorvane,
                            bool returningHome, SleepLocation* currentSleepLocation)
{
    isUpLadder = upLadder;
    IsWorking = isWorking;
    IsOutsideCorvane = isOutsideCorvane;
    isReturningHome = returningHome;
    snipingLocation = post;
    if (post)
        post->AssignSniper(this);
    // One that was saved on top may be sent home before it ever takes a post and learns its way down.
    snipingPos = WorldPosition();
    // Without a post the ladder is where it stands, and LadderTop gives (0, 0.04).
    ladderPos = post ? post->GetLadderPos() : snipingPos;
    if (isUpLadder)
        figure.picture.layer = Layer::ROOF_CHARACTERS;
    Citizen::Initialisation(nullptr, currentSleepLocation);
}

bool Sniper::ShouldBeAwake() const
{
    return TimeController::Instance()->IsNight();
}

void Sniper::OnTurnNight()
{
    isReturningHome = false;
    // A post it still holds is kept, and without one it stays where it is for now.
    if (!snipingLocation)
        snipingLocation = BuildingsManager::Instance()->GetSniperJobLocation(*this);
    if (!snipingLocation)
        return;

    snipingPos = snipingLocation->GetSnipingPos();
    ladderPos = snipingLocation->GetLadderPos();
    if (isUpLadder)
        GoToSnipingPos();
    else
        GoToLadder();
}

void Sniper::OnTurnDay()
{
    isReturningHome = true;
    // The post is given up at once, but ladderPos and snipingPos keep their values, so the way
    // down is still known.
    LeavePost();
    if (isUpLadder) {
        OnLeaveHome();
        WalkOnTop(ladderPos, LadderTop(), [this] { climbing = StartRoutine(DescendLadder()); });
    } else {
        // isUpLadder is set when a climb ends, so a sniper caught halfway up comes here too. Its
        // own position is still the foot of the ladder, and just the figure has to be put back.
        StepOffLadder();
        GoHome();
    }
}

void Sniper::OnDestroy()
{
    Citizen::OnDestroy();
    LeavePost();
    // Or no other sniper would ever take its target.
    StopSniping();
}

void Sniper::LeavePost()
{
    // The field is cleared before the post is told, and a second call, as when it is destroyed
    // after daybreak, does nothing.
    if (SnipingLocation* post = std::exchange(snipingLocation, nullptr))
        post->UnassignSniper(this);
}

void Sniper::GoToLadder()
{
    StopSniping();
    StepOffLadder();
    OnLeaveHome();
    navigation.PathfindToPosition(ladderPos, SkillVariables::Get().CitizenMoveSpeed.Value,
                                  [this] { climbing = StartRoutine(ClimbLadder()); });
}

Routine Sniper::ClimbLadder()
{
    StartClimbing(LadderTop());
    co_await Seconds(LADDER_CLIMB_TIME);
    GoToSnipingPos();
}

void Sniper::GoToSnipingPos()
{
    OnLeaveHome();
    isUpLadder = true;
    WalkOnTop(snipingPos, {}, [this] { TrySniping(); });
}

Routine Sniper::DescendLadder()
{
    // Cleared as the descent begins: if night falls halfway down, OnTurnNight chooses GoToLadder,
    // which breaks off this routine.
    isUpLadder = false;
    SetLaserSightOpacity(0, LASER_OFF_SECONDS);
    StartClimbing({});
    co_await Seconds(LADDER_CLIMB_TIME);
    StepOffLadder();
    GoHome();
}

// The sniper itself stays at the foot of the ladder while climbing, and the figure alone moves, by
// its offset.
void Sniper::StartClimbing(Vec2 figureOffset)
{
    PlaySound(AudioManager::SOUNDS.SFX.METAL_LADDER_CLIMB, WorldPosition(), LADDER_SOUND);
    figure.picture.layer = Layer::ROOF_CHARACTERS;
    figure.SetGait("climb");
    MoveFigure(figureOffset, LADDER_CLIMB_TIME);
}

void Sniper::StepOffLadder()
{
    climbing.Stop();
    figure.picture.layer = Layer::GROUND_CHARACTERS;
    figure.SetGait("walk");
    MoveFigure({}, 0);
}

void Sniper::WalkOnTop(Vec2 destination, Vec2 figureOffset, Action onArrival)
{
    figure.SetGait("walk");
    // The offset changes for as long as the walk lasts, so the figure passes smoothly between the
    // ladder's top and the roof.
    MoveFigure(figureOffset, glm::distance(WorldPosition(), destination) / JOB_MOVE_SPEED);
    navigation.LerpToPosition(destination, JOB_MOVE_SPEED, std::move(onArrival));
}

void Sniper::MoveFigure(Vec2 offset, float seconds)
{
    // Two moves at once would both set the figure's position. The new one starts from wherever the
    // old one left it.
    figureMove.Stop();
    figureMove = StartRoutine(Animation::Animate(&figure, figure.position, offset, {.duration = seconds}));
}

Vec2 Sniper::LadderTop() const
{
    const Vec2 way = snipingPos - ladderPos;
    // A spot level with the ladder or below it still gets a short climb: a way of (0.2, 0.01)
    // gives a top of (0.08, 0.04).
    return {way.x * LADDER_LEAN, std::max(way.y, SHORTEST_LADDER)};
}

// With a wall, looks for a zombie that targets it; with null, any alerted one will do. Both lists
// are searched from the back, and a zombie another sniper has claimed is passed over. Returns null
// if none is left.
Zombie* Sniper::GetZombieToShoot(const Wall* wall)
{
    if (wall && wall->attackerCount == 0)
        return nullptr;
    for (const ZombieGroup* group : Reversed(ZombieManager::Instance()->GetZombieGroups())) {
        if (group->GetAlertedCount() == 0)
            continue;
        for (Zombie* zombie : Reversed(group->GetZombies()))
            if (zombie->GetAlerted() && !zombie->beingSniped && (!wall || zombie->IsTargeting(wall)))
                return zombie;
    }
    return nullptr;
}

void Sniper::TrySniping()
{
    if (isSniping || IsDestroyed() || CitizenManager::Instance()->HaltFire)
        return;
    // A post that is no wall gives null here, and so the whole field to choose from.
    target = GetZombieToShoot(snipingLocation.As<Wall>());
    if (!target)
        return;
    isSniping = true;
    target->beingSniped = true;
    shooting = StartRoutine(Snipe());
}

Routine Sniper::Snipe()
{
    // The fade and the swing last as long as the wait below, so the laser reaches the zombie as
    // the first shot falls.
    SetLaserSightOpacity(AIMING_LASER_OPACITY, GlobalVariables::SNIPER_AIM_TIME);
    SetLaserSightTarget(target, GlobalVariables::SNIPER_AIM_TIME);
    PlaySound(AudioManager::SOUNDS.SFX.GUN_COCK, WorldPosition(), COCKING_SOUND);
    co_await Seconds(GlobalVariables::SNIPER_AIM_TIME);

    while (target) {
        const BulletType bullet = InventoryManager::Instance()->GetNextBullet(target);
        if (bullet == BulletType::None) {
            ShowOutOfAmmunition();
            // Out of bullets, it lets go of the target, then claims one again and aims anew, so it
            // asks for bullets again after each aim.
            break;
        }
        Fire(bullet);
        co_await Seconds(GlobalVariables::SNIPER_RELOAD_TIME + RulesRandom().Range(-RELOAD_SPREAD, RELOAD_SPREAD));
    }
    // Must come before TrySniping, which does nothing while isSniping is set.
    StopSniping();
    TrySniping();
}

void Sniper::Fire(BulletType bullet)
{
    const SkillVariables& skills = SkillVariables::Get();
    EffectsAndPopupsManager& effects = *EffectsAndPopupsManager::Instance();
    rifle.Flash();
    // An accuracy of 0.8 misses on rolls below 0.2. A miss still costs a bullet, makes noise and
    // counts as a shot.
    if (RulesRandom().Value() < 1 - skills.SniperAccuracy.Value) {
        effects.DrawTextPopup(target->GetFigurePosition(), Text("0327"));
    } else {
        const bool isCritical = RulesRandom().Value() < skills.SniperCriticalHitChance.Value;
        // The zombie may die of this, and nothing further down uses the target.
        target->DamageZombie(GetBulletDamage(bullet, isCritical), isCritical);
    }

    PlaySound(AudioManager::SOUNDS.SFX.SNIPER1, WorldPosition(), SHOT_SOUND);
    effects.DrawNoiseEffect(WorldPosition(), skills.SniperAverageNoiseRadius.Value,
                            EffectsAndPopupsManager::NoiseType::SNIPER);
    InventoryManager::Instance()->UseBullet(bullet);
    StatsManager::Instance()->BulletsFired.IncrementCurrentValue();
    StatsManager::Instance()->RifleShots.IncrementCurrentValue();
    CitizenManager::Instance()->safety.snipersShotThisNight = true;
}

int Sniper::GetBulletDamage(BulletType bulletType, bool criticalHit)
{
    // Keeps a value that is no bullet, such as None, from being used as an index.
    if (!IsBullet(bulletType))
        return 0;
    const BulletDamage& damage = BULLET_DAMAGE[static_cast<std::size_t>(bulletType)];
    return criticalHit ? damage.critical : damage.normal;
}

void Sniper::ShowOutOfAmmunition()
{
    if (!noAmmoPopup)
        noAmmoPopup = EffectsAndPopupsManager::Instance()->DrawTextPopup(WorldPosition(), Text("0326"));
}

void Sniper::StopSniping()
{
    // Does nothing unless it is sniping, so callers need not ask first.
    if (!std::exchange(isSniping, false))
        return;
    shooting.Stop();
    // Frees the zombie for other snipers, as GetZombieToShoot skips it while the flag is set.
    if (Zombie* zombie = std::exchange(target, nullptr))
        zombie->beingSniped = false;
    SetLaserSightOpacity(0, LASER_FADE_SECONDS);
}

void Sniper::SetLaserSightOpacity(float newOpacity, float duration)
{
    // The rifle lowers itself when its last running fade ends at 0.
    rifle.FadeLaser(newOpacity, duration);
}

void Sniper::SetLaserSightTarget(Zombie* zombie, float duration)
{
    rifle.SwingTo(zombie, duration);
}

} // namespace corvane
