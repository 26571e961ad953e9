/*
 * Health changes through SetCurrentHealth, which stores the value, redraws the section and then
 * raises healthChanged. Blows lower it until the run ends at zero; a worker's finished step raises
 * it again at the cost of stock. A change of level rescales it, which needs the old maximum, so
 * the new health is worked out before maxHealth is overwritten. Taking on and killing jobs keep
 * currentWorkers and each worker's assignedWall in step, and the repair still required is derived
 * from that list.
 */
#include "defence/walls/wall.h"

#include "core/flow/run_state.h"
#include "core/stats/stats_manager.h"
#include "core/text/localisation_manager.h"
#include "core/touch/world_button.h"
#include "core/util/list_tools.h"
#include "defence/walls/wall_view.h"
#include "feedback/audio/audio_manager.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "population/roles/worker.h"
#include "population/roster/citizen_manager.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/inventory/inventory_manager.h"

// A section as a building: its levels, its health and its repair. The fight at it is in wall_fighting.cpp.

namespace corvane {

namespace {

constexpr int REPAIR_MILLISECONDS = 15000;
constexpr int FIRST_LEVEL_MENDED_WITH_STONE = 4;
constexpr int FIRST_LEVEL_MENDED_WITH_SCRAP = 7;
/// A section is thin for a finger.
constexpr float TAP_MARGIN = 0.03f;

constexpr const SoundEffects& SFX = AudioManager::SOUNDS.SFX;
// Wood and stone both use these; only metal has sounds of its own.
constexpr std::array DULL_HITS = {SFX.WOOD_HIT1, SFX.WOOD_HIT2};
constexpr std::array METAL_HITS = {SFX.METAL_HIT1, SFX.METAL_HIT2, SFX.METAL_HIT3};
constexpr SoundOptions DULL_HIT = {.volume = 0.1f, .varyPitch = true, .maxPitchDelta = 0.3f};
constexpr SoundOptions METAL_HIT = {.volume = 0.17f, .varyPitch = true, .maxPitchDelta = 0.3f};

} // namespace

Wall::Wall(WallLocation location, std::string_view className)
    : Building(className),
      wallLocation(location),
      id(static_cast<int>(location)),
      view(Add<WallView>(location)),
      section(WallSection::At(location))
{
    position = section.bounds.Centre();
    view.position = -position;
    buildingCollider.box = section.bounds.Moved(-position);
    touchButton.SetArea(buildingCollider.box.Grown(TAP_MARGIN));
}

void Wall::OnStart()
{
    // A continued run gives the section back the full health of its level.
    RunState::Current()->AddContinueListener(this, &Wall::SetMaxHealth);
    touchButton.SetInteractable(false);
    // This section starts at level 1 at the least, and keeps a higher level if it has one. The
    // others stay untappable while they are at level 0.
    if (wallLocation == WallLocation::LEFT)
        level = std::max(level, 1);
    if (level > 0)
        StandAsBuilt();
}

// Runs at the start and again at each new level above 0, so AddBuiltWall is given the same section
// more than once.
void Wall::StandAsBuilt()
{
    touchButton.SetInteractable(true);
    BuildingsManager::Instance()->AddBuiltWall(*this);
}

void Wall::OnNewLevel()
{
    if (level > 0)
        StandAsBuilt();
    // Must come before maxHealth is replaced, since HealthAtLevel measures the share against the
    // old maximum. Level 1 gets full health outright.
    const int health = level == 1 ? LevelData(level).maxHealth : HealthAtLevel(level);
    maxHealth = LevelData(level).maxHealth;
    sniperCapacity = LevelData(level).maxSnipers;
    SetCurrentHealth(health);

    if (IsMaxLevel())
        BuildingsManager::Instance()->CheckMaxLevelWalls();
    // Keeping the share widens the gap: 150 of 300 becomes 250 of 500, so 250 points are missing
    // instead of 150.
    CitizenManager::Instance()->AlertWorkersOfWallDamage();
    OnWallUpgrade();
}

// Multiplies before dividing, in 64 bits so that the product cannot overflow, and rounds down: 100
// of 300 health at a new maximum of 500 gives 166. Dividing first would give 0. A maxHealth of 0
// means there is no share to keep yet, and also must not be divided by.
int Wall::HealthAtLevel(int atLevel) const
{
    const int full = LevelData(atLevel).maxHealth;
    return maxHealth == 0 ? full : static_cast<int>(std::int64_t{full} * currentHealth / maxHealth);
}

void Wall::OnBuildingCompromised(bool isLethalEvent)
{
    Log::Warning("This building cannot handle being compromised");
}

std::string Wall::DescribeLevel(const BuildingTemplate&, int atLevel)
{
    return Text("0242", LevelData(atLevel).maxHealth) + '\n' + Text("0244", LevelData(atLevel).maxSnipers);
}

std::string Wall::GetCurrentLevelDescription() const
{
    return fmt::format("{}\n{}\n{}: {}\n{}", Text("0251", currentHealth), Text("0242", maxHealth), Text("0053"),
                       GetCurrentSniperCount(), Text("0244", sniperCapacity));
}

std::string Wall::GetNextLevelDescription() const
{
    const int health = CalcCurrentHealthAtNextLevel();
    // A negative value marks the top level. Stopping there keeps level + 1 from being described
    // when there is no such level.
    return health < 0 ? "" : Text("0251", health) + '\n' + GetLevelDescription(level + 1);
}

void Wall::SetCurrentHealth(int health)
{
    currentHealth = health;
    UpdateWallSprite();
    healthChanged.Raise();
}

bool Wall::IsWeak() const
{
    // The starting section counts as built a moment before it is given its health.
    return maxHealth > 0 && currentHealth <= GlobalVariables::WALL_LOW_HEALTH_THRESHOLD;
}

void Wall::UpdateWallSprite()
{
    view.Show({.level = level, .isWeak = IsWeak()});
}

void Wall::DamageWall(int damage)
{
    SetCurrentHealth(currentHealth - damage);
    // Health may already be below zero here. The last blow ends the run and returns, so the
    // workers are not called and no low health alert follows; SetMaxHealth restores the section if
    // the run continues.
    if (currentHealth <= 0) {
        DestroyWall();
        RunState::Current()->GameOver();
        return;
    }
    CitizenManager::Instance()->AlertWorkersOfWallDamage();
    StatsManager::Instance()->WallDamage.AddToCurrentValue(damage);
    CheckForLowHealth();
}

void Wall::PlayHitSound(Vec2 place)
{
    if (level == 0)
        return;
    const AudioClip clip = IsMetal() ? CosmeticRandom().Pick(METAL_HITS) : CosmeticRandom().Pick(DULL_HITS);
    AudioManager::Instance()->PlayLocalSound(clip, AudioManager::MixerGroup::SFX, place,
                                             IsMetal() ? METAL_HIT : DULL_HIT);
}

void Wall::DestroyWall()
{
    StatsManager::Instance()->WallsDestroyed.IncrementCurrentValue();
}

// Two thresholds keep the alert from repeating while health hovers around the low one. After an
// alert the flag stays set until a blow leaves health at or above the safe threshold; values in
// between change nothing.
void Wall::CheckForLowHealth()
{
    if (IsWeak() && !hasAlertedPlayerOfLowHealth)
        AlertPlayerOfLowHealth();
    else if (currentHealth >= GlobalVariables::WALL_SAFE_HEALTH_THRESHOLD)
        hasAlertedPlayerOfLowHealth = false;
}

void Wall::AlertPlayerOfLowHealth()
{
    hasAlertedPlayerOfLowHealth = true;
    view.PulseOutline();
}

void Wall::RepairWall(int healthGain)
{
    // Only health that was really missing is added and counted: with 30 missing, a gain of 50
    // restores 30. healthGain must not be negative, because std::clamp needs its upper bound to be
    // at least the lower.
    const int restored = std::clamp(maxHealth - currentHealth, 0, healthGain);
    SetCurrentHealth(currentHealth + restored);
    StatsManager::Instance()->WallRepairs.AddToCurrentValue(restored);
}

int Wall::GetRepairRequired() const
{
    // Counts each worker at its full amount, so the result drops to zero or below once enough are
    // on the way. If that amount were 20, 50 missing points would leave 10 with two workers and
    // -10 with three.
    return maxHealth - currentHealth - ListTools::Count(currentWorkers) * Worker::MAX_REPAIR_AMOUNT;
}

Resource Wall::GetRepairMaterial() const
{
    // The higher threshold is tested first, as level 7 passes both: below 4 it is wood, from 4 to
    // 6 stone, from 7 scrap.
    if (level >= FIRST_LEVEL_MENDED_WITH_SCRAP)
        return Resource::SCRAP;
    return level >= FIRST_LEVEL_MENDED_WITH_STONE ? Resource::STONE : Resource::WOOD;
}

// Links worker and section in both directions; OnKillJob undoes both. Any other kind of citizen is
// refused, and LoadJob then returns null.
bool Wall::TakeOn(Citizen& citizen)
{
    auto* worker = dynamic_cast<Worker*>(&citizen);
    if (!worker) {
        Log::Warning("Citizen type not applicable to wall job");
        return false;
    }
    ListTools::AddOnce(currentWorkers, worker);
    worker->assignedWall = this;
    return true;
}

std::shared_ptr<Job> Wall::CreateJob(Citizen& citizen)
{
    return LoadJob(citizen, {{GetRandomPositionAlongWall(0), REPAIR_MILLISECONDS}});
}

std::shared_ptr<Job> Wall::LoadJob(Citizen& citizen, JobSteps steps)
{
    return TakeOn(citizen) ? std::make_shared<Job>(this, std::move(steps), nullptr, false) : nullptr;
}

void Wall::OnKillJob(Citizen& citizen)
{
    if (auto* worker = dynamic_cast<Worker*>(&citizen)) {
        // From here on GetRepairRequired counts this worker's share as open again.
        std::erase(currentWorkers, worker);
        worker->assignedWall = nullptr;
    }
}

void Wall::OnFinishStep(Citizen& citizen, int stepNum, int loopNum)
{
    if (citizen.role != Role::Worker)
        return;

    InventoryManager& inventory = *InventoryManager::Instance();
    EffectsAndPopupsManager& effects = *EffectsAndPopupsManager::Instance();
    const Resource material = GetRepairMaterial();
    const int needed = std::clamp(maxHealth - currentHealth, 0, Worker::MAX_REPAIR_AMOUNT);
    // The smallest of missing health, a worker's limit and the stock decides. With 30 missing, a
    // limit of 20 and 12 in stock, 12 units are used and 12 points mended. It is 0 if either the
    // damage or the stock is gone.
    const int amount = std::min(needed, static_cast<int>(inventory.GetResourceStock(material)));
    inventory.UseResources(ResourceStruct::Of(material, amount));
    effects.DrawResourcePopup(citizen.WorldPosition(), -amount, material, true);
    RepairWall(amount);
    if (amount == 0)
        effects.DrawTextPopup(citizen.WorldPosition(), Text("0263"));
}

bool Wall::CitizenHasFinishedJob(const Citizen& citizen) const
{
    return citizen.role != Role::Sniper;
}

} // namespace corvane
