/*
 * Turns scrap into bullets at the end of a smith's step and decides where smiths stand. Below
 * level 3 a forge deals out one of two fixed pairs of points, chosen by the worker count at that
 * moment; from level 3 on it draws a random point in the yard, anew at each refresh. OnFinishStep
 * limits the output by scrap, by a cap per step and by free room, and CanMakeBullets reports when
 * nothing can be made. A looping sound runs alongside until the forge is compromised or destroyed.
 */
#include "settlement/workplaces/forge.h"

#include "core/constants/global_variables.h"
#include "core/stats/stats_manager.h"
#include "core/text/localisation_manager.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "population/roles/blacksmith.h"
#include "settlement/buildings/building_details.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

namespace {

// Price and step limit of one kind of bullet. OnFinishStep divides by the price, so it must not be
// 0.
struct Production {
    int scrapPerBullet;
    int mostPerStep;
};

/// In the order of BulletType.
constexpr std::array<Production, 3> PRODUCTION = {{
    {GlobalVariables::BULLET_1_COST, GlobalVariables::BULLET_1_CAP},
    {GlobalVariables::BULLET_2_COST, GlobalVariables::BULLET_2_CAP},
    {GlobalVariables::BULLET_3_COST, GlobalVariables::BULLET_3_CAP},
}};

constexpr int STEP_MILLISECONDS = 15000;
constexpr int FIRST_LEVEL_WITH_YARD = 3;
constexpr SoundOptions AMBIENCE = {
    .minDistance = 0.1f, .maxDistance = 0.25f, .varyPitch = true, .maxPitchDelta = 0.3f, .loop = true};

/// The working points of a small forge, as shares of its picture's size.
using WorkingPoints = std::array<Vec2, 2>;
constexpr WorkingPoints FIRST_SMITH_POINTS = {{{0.21f, 0}, {0.37f, -0.1f}}};
constexpr WorkingPoints LATER_SMITH_POINTS = {{{-0.1f, -0.07f}, {-0.3f, -0.1f}}};

} // namespace

Forge::Forge() : Workplace("Forge"), yard(*this, {BuildingDetails::Get().forge.yardArea})
{
    fadesInFire = false;
}

std::string Forge::DescribeBuild(const BuildingTemplate& kind)
{
    return DescribeGain(kind.levels[1].jobCapacity, "0099");
}

std::string Forge::DescribeLevel(const BuildingTemplate& kind, int level)
{
    return Text("0248", kind.levels.at(level).jobCapacity);
}

std::shared_ptr<Job> Forge::LoadJob(Citizen& citizen, int currentStep, JobSteps steps, int stepsCompleted, int loopNum)
{
    // Both fixed pairs hold two points, so a step index stored by a small forge still fits the new
    // list. The worker count is read before the base class takes on the job.
    return Workplace::LoadJob(citizen, currentStep, HasYard() ? std::move(steps) : CreateFixedJobSteps(),
                              stepsCompleted, loopNum);
}

void Forge::OnFinishStep(Citizen& citizen, int stepNum, int loopNum)
{
    // The type becomes an index into PRODUCTION below, so anything but a bullet has to leave
    // first.
    if (!IsBullet(currentBulletType))
        return Log::Warning("Bullet type to make not specified");

    InventoryManager& inventory = *InventoryManager::Instance();
    const auto [cost, cap] = PRODUCTION[static_cast<std::size_t>(currentBulletType)];
    const Resource bullet = BulletResource(currentBulletType);
    // Integer division drops scrap that is too little for a whole bullet. With a cost of 3, a cap
    // of 5 and 11 scrap, 3 can be made; room for 2 then makes the amount 2 and uses 6 scrap.
    const int canMake = std::min(inventory.GetResourceStock().scrap / cost, cap);
    const int room = static_cast<int>(inventory.GetResourceCapacity()[bullet] - inventory.GetResourceStock(bullet));
    if (!CanMakeBullets(canMake, room, citizen))
        return;

    const int amount = std::min(canMake, room);
    inventory.UseResources({.scrap = amount * cost});
    inventory.GainResources(ResourceStruct::Of(bullet, amount));
    StatsManager::Instance()->BulletsMade.AddToCurrentValue(amount);
    EffectsAndPopupsManager::Instance()->DrawResourcePopup(citizen.WorldPosition(), amount, bullet, true);
}

JobSteps Forge::CreateJobSteps() const
{
    return HasYard() ? CreateRandomJobSteps() : CreateFixedJobSteps();
}

Job::RefreshSteps Forge::GetRefreshSteps() const
{
    // An empty function keeps a small forge's smith on the points first dealt. Dealing again while
    // smiths are employed would give the later pair, as the count is no longer 0.
    if (!HasYard())
        return {};
    return [this] { return CreateRandomJobSteps(); };
}

void Forge::SetEmployed(Citizen& citizen, bool isEmployed)
{
    if (auto* blacksmith = dynamic_cast<Blacksmith*>(&citizen))
        blacksmith->SetForge(isEmployed ? this : nullptr);
}

void Forge::OnStart()
{
    Workplace::OnStart();
    // It may have been loaded burning.
    if (!IsCompromised())
        forgeAmbience = AudioManager::Instance()->PlayLocalSound(
            AudioManager::SOUNDS.AMBIENT.FORGE_AMBIENCE, AudioManager::MixerGroup::AMBIENT, WorldPosition(), AMBIENCE);
}

void Forge::OnBuildingCompromised(bool isLethalEvent)
{
    // AMBIENCE loops, so the sound does not end by itself.
    AudioManager::Instance()->KillSound(forgeAmbience);
    Workplace::OnBuildingCompromised(isLethalEvent);
}

void Forge::OnDestroy()
{
    AudioManager::Instance()->KillSound(forgeAmbience);
    Workplace::OnDestroy();
}

bool Forge::HasYard() const
{
    return level >= FIRST_LEVEL_WITH_YARD;
}

JobSteps Forge::CreateRandomJobSteps() const
{
    return {{yard.GetRandPoint(0), STEP_MILLISECONDS}};
}

JobSteps Forge::CreateFixedJobSteps() const
{
    // The shares scale with the current level's picture: a width of 2 puts the first smith's first
    // point 0.42 along x from the front.
    const Vec2 size = GetSpriteAtLevel(level).WorldBounds().Size();
    const Vec2 front = WorldPosition() + BuildingDetails::Get().forge.frontPosition;
    JobSteps steps;
    for (const Vec2 share : GetWorkerCount() == 0 ? FIRST_SMITH_POINTS : LATER_SMITH_POINTS)
        steps.push_back({front + share * size, STEP_MILLISECONDS});
    return steps;
}

bool Forge::CanMakeBullets(int amountCanMake, int amountCanStore, const Citizen& citizen)
{
    if (amountCanMake > 0 && amountCanStore > 0)
        return true;
    // Lack of scrap is reported first, even when there is no room either.
    const std::string reason = Text(amountCanMake <= 0 ? "0263" : "0262");
    EffectsAndPopupsManager::Instance()->DrawTextPopup(citizen.WorldPosition(), reason);
    return false;
}

} // namespace corvane
