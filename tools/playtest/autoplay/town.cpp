/*
 * Turns the game's managers into the few facts and estimates the autoplayer decides by. Stock,
 * capacity, people and buildings are read from the live singletons at each call, so those must
 * exist first. The estimates join fixed rules of thumb to the current skill values and season:
 * trips give a daily yield, and yields turn a pile of goods into days of work.
 */
#include "autoplay/town.h"

#include "defence/walls/wall.h"
#include "population/skills/skill_variables.h"
#include "settlement/buildings/building_details.h"
#include "settlement/inventory/inventory_manager.h"
#include "settlement/workplaces/rubble.h"
#include "world/seasons/seasons_controller.h"

#include <algorithm>

namespace corvane::playtest::Town {

namespace {

// Rules of thumb, as a player would time them.
constexpr float WORKING_SECONDS = 185;
constexpr float WAY_THERE_AND_BACK = 4.4f;
constexpr float UNLOADING_SECONDS = 3;
constexpr float SECONDS_PER_WOOD = 0.75f;
constexpr float SECONDS_PER_SCRAP = 12;
constexpr float SECONDS_PER_MEAT = 2.4f;
constexpr float SECONDS_PER_MEAT_IN_WINTER = 6.4f;
constexpr float SCAVENGERS_LUCK = 0.5f;
constexpr float DAILY_LOADS_OF_STONE = 9;
constexpr float DAILY_WHEAT = 78;
constexpr float DAILY_WHEAT_IN_WINTER = 33;

// What one person brings in by a day of repeated trips, each made of gathering, walking and
// unloading. A load of 10 wood at move speed 1 takes 7.5 + 4.4 + 3 = 14.9 seconds, so 10 * 185 /
// 14.9 gives about 124 wood.
float YieldOfTrips(float load, float secondsPerUnit)
{
    const float walk = WAY_THERE_AND_BACK / SkillVariables::Get().CitizenMoveSpeed.Value;
    return load * WORKING_SECONDS / (load * secondsPerUnit + walk + UNLOADING_SECONDS);
}

} // namespace

BuildingsManager& Buildings()
{
    return *BuildingsManager::Instance();
}

CitizenManager& People()
{
    return *CitizenManager::Instance();
}

int Population()
{
    return People().GetCitizenCount();
}

ResourceStruct Stock()
{
    return InventoryManager::Instance()->GetResourceStock();
}

ResourceStruct Capacity()
{
    return InventoryManager::Instance()->GetResourceCapacity();
}

Rubble* HeapBeingCleared()
{
    for (Rubble* heap : Buildings().rubbles)
        if (heap->clearingStarted && !heap->FinishedClearing)
            return heap;
    return nullptr;
}

ResourceStruct RepairBill()
{
    ResourceStruct bill;
    // Each missing point of health counts as one unit of the wall's own material: a wall at 70 of
    // 100 adds 30.
    for (const Wall* wall : Buildings().builtWalls)
        bill.AddResources(
            ResourceStruct::Of(wall->GetRepairMaterial(), wall->GetMaxHealth() - wall->GetCurrentHealth()));
    return bill;
}

const ToolCraftingItem& RecipeOf(Tool tool)
{
    // Only for a tool that has a recipe, since the search result is dereferenced as it comes.
    return *std::ranges::find(Recipes::Get().toolCraftingItems, tool, &ToolCraftingItem::producedTool);
}

const ResourceCraftingItem& RecipeOf(Resource product)
{
    return *std::ranges::find(Recipes::Get().resourceCraftingItems, product, &ResourceCraftingItem::producedResource);
}

bool CanEverCraft(const CraftingItem& recipe)
{
    // Measured against capacity, not stock: a cost beyond what the stores can hold could not be
    // saved up for.
    return Buildings().EnoughWorkshopLevel(recipe.workshopLevelRequired) && Capacity().EnoughResources(recipe.Cost());
}

float DailyYield(Role role)
{
    const SkillVariables& skills = SkillVariables::Get();
    const bool isWinter = SeasonsController::Instance()->IsWinter();
    switch (role) {
    case Role::Lumberjack:
        return YieldOfTrips(skills.LumberjackInventorySize.Value, SECONDS_PER_WOOD);
    case Role::Scavenger:
        // Luck halves the load but not the walk, so the yield falls to somewhat more than half.
        return YieldOfTrips(skills.ScavangerInventorySize.Value * SCAVENGERS_LUCK, SECONDS_PER_SCRAP);
    case Role::Hunter:
        return YieldOfTrips(skills.HunterInventorySize.Value, isWinter ? SECONDS_PER_MEAT_IN_WINTER : SECONDS_PER_MEAT);
    case Role::Miner:
        return DAILY_LOADS_OF_STONE * static_cast<float>(BuildingDetails::Get().mine.stoneYield);
    case Role::Farmer:
        return isWinter ? DAILY_WHEAT_IN_WINTER : DAILY_WHEAT;
    default:
        return 0;
    }
}

float DaysOfWork(const ResourceStruct& goods)
{
    // Sheets count as the scrap that goes into them: 3 scrap and 2 sheets at 5 scrap each make 13.
    const int scrap = goods.scrap + goods.metalSheets * RecipeOf(Resource::METALSHEETS).resourceCostAmount;
    return goods[Resource::WOOD] / DailyYield(Role::Lumberjack) + goods[Resource::STONE] / DailyYield(Role::Miner) +
           static_cast<float>(scrap) / DailyYield(Role::Scavenger);
}

} // namespace corvane::playtest::Town
