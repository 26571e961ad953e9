/*
 * Pays out wheat for each finished step and moves the crop on as harvests add up. OnFinishStep
 * takes the amount from CurrentYield, credits the inventory and counts the harvest; the fourth one
 * calls IncrementGrowthPhase, which wraps from the last phase to the first. The phase indexes the
 * yield tables and, with the level, names the picture, so it is changed through
 * SetCurrentGrowthPhase to keep the picture in step.
 */
#include "settlement/workplaces/farm.h"

#include "core/stats/stats_manager.h"
#include "core/text/localisation_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "population/roles/farmer.h"
#include "settlement/buildings/building_details.h"
#include "settlement/inventory/inventory_manager.h"
#include "world/seasons/seasons_controller.h"
#include "world/weather/weather_controller.h"

namespace corvane {

namespace {

/// Wheat for one harvest, by growth phase.
using Yields = std::array<int, Farm::GROWTH_PHASES>;
constexpr Yields SUMMER_YIELDS = {1, 2, 3, 8};
constexpr Yields RAINING_SUMMER_YIELD = {1, 2, 3, 9};
constexpr Yields WORST_CASE_DROUGHT_YIELDS = {0, 1, 2, 3};
constexpr Yields WINTER_YIELDS = {0, 1, 2, 3};

constexpr int STEP_MILLISECONDS = 7500;
constexpr int FIRST_LARGE_LEVEL = 4;
constexpr int SMALL_FIELD_AREA = 0;
constexpr std::array LARGE_FIELD_AREAS = {1, 2};

} // namespace

Farm::Farm() : Workplace("Farm"), fieldAreas(*this, BuildingDetails::Get().farm.fieldAreas) {}

std::string Farm::DescribeBuild(const BuildingTemplate& kind)
{
    return DescribeGain(kind.levels[1].jobCapacity, "0095");
}

std::string Farm::DescribeLevel(const BuildingTemplate& kind, int level)
{
    return Text("0249", kind.levels.at(level).jobCapacity);
}

void Farm::OnFinishStep(Citizen& farmer, int stepNum, int loopNum)
{
    const int yield = CurrentYield();
    InventoryManager::Instance()->GainResources(ResourceStruct::Of(Resource::WHEAT, yield));
    EffectsAndPopupsManager::Instance()->DrawResourcePopup(farmer.WorldPosition(), yield, Resource::WHEAT, true);
    // The wheat is paid before the count moves, so the fourth harvest still earns the old phase's
    // yield. A whole crop in a dry summer without drought gives 4 * (1 + 2 + 3 + 8) = 56.
    if (++phaseHarvestCount >= HARVESTS_PER_PHASE)
        IncrementGrowthPhase();
}

int Farm::CalculateWheatYieldDueToDrought(int normalYield, int worstCaseDroughtYield, float severity)
{
    // At phase 3 and severity 0.5 the loss is 0.5 * (8 - 3) = 2.5, and 5.5 becomes 6; severity 1
    // gives the worst case, 3.
    const float loss = severity * static_cast<float>(normalYield - worstCaseDroughtYield);
    return static_cast<int>(std::lrint(static_cast<float>(normalYield) - loss));
}

// The value must lie in 0 to 3, as CurrentYield indexes with it unchecked. The harvest count is
// left alone.
void Farm::SetCurrentGrowthPhase(int value)
{
    currentGrowthPhase = value;
    ShowGrowthPhase();
}

JobSteps Farm::CreateJobSteps() const
{
    const Vec2 point = level >= FIRST_LARGE_LEVEL ? fieldAreas.GetRandPointFromRandomRect(LARGE_FIELD_AREAS)
                                                  : fieldAreas.GetRandPoint(SMALL_FIELD_AREA);
    return {{point, STEP_MILLISECONDS}};
}

Job::RefreshSteps Farm::GetRefreshSteps() const
{
    // The level is read when the lambda runs, so a refresh after an upgrade can move the farmer to
    // the large areas.
    return [this] { return CreateJobSteps(); };
}

void Farm::SetEmployed(Citizen& citizen, bool isEmployed)
{
    if (auto* farmer = dynamic_cast<Farmer*>(&citizen))
        farmer->SetFarm(isEmployed ? this : nullptr);
}

void Farm::OnNewLevel()
{
    Workplace::OnNewLevel();
    ShowGrowthPhase();
}

void Farm::OnBuildingCompromised(bool isLethalEvent)
{
    Workplace::OnBuildingCompromised(isLethalEvent);
    // The crop starts over without counting as cultivated, since this path bypasses
    // IncrementGrowthPhase.
    SetCurrentGrowthPhase(0);
    phaseHarvestCount = 0;
}

int Farm::CurrentYield() const
{
    const int phase = currentGrowthPhase;
    // Winter is tested first, so drought and rain change nothing then; drought likewise outranks
    // rain.
    if (SeasonsController::Instance()->IsWinter())
        return WINTER_YIELDS[phase];
    const WeatherController& weather = *WeatherController::Instance();
    if (weather.IsDrought())
        return CalculateWheatYieldDueToDrought(SUMMER_YIELDS[phase], WORST_CASE_DROUGHT_YIELDS[phase],
                                               weather.CurrentSeverity);
    return weather.IsRaining() ? RAINING_SUMMER_YIELD[phase] : SUMMER_YIELDS[phase];
}

void Farm::IncrementGrowthPhase()
{
    SetCurrentGrowthPhase((currentGrowthPhase + 1) % GROWTH_PHASES);
    phaseHarvestCount = 0;
    if (currentGrowthPhase == 0)
        StatsManager::Instance()->FarmsCultivated.IncrementCurrentValue();
}

void Farm::ShowGrowthPhase()
{
    spriteRenderer.SetSprite(Sprite::Named(fmt::format("buildings/farm_{}#phase_{}", level, currentGrowthPhase)));
}

} // namespace corvane
