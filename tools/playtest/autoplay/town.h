#pragma once

#include "population/roster/citizen_manager.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/inventory/recipes.h"

/// What a player can read off the screen, or knows after a few days of play.
namespace corvane::playtest::Town {

inline constexpr int WORKING_HOURS = 13;

BuildingsManager& Buildings();
CitizenManager& People();
int Population();
ResourceStruct Stock();
ResourceStruct Capacity();

/// Null while none is. The autoplayer starts on one at a time.
Rubble* HeapBeingCleared();
/// What it would take to mend every wall.
ResourceStruct RepairBill();

const ToolCraftingItem& RecipeOf(Tool tool);
const ResourceCraftingItem& RecipeOf(Resource product);
bool CanEverCraft(const CraftingItem& recipe);

/// About how much of its goods one gatherer, miner or farmer brings in today.
float DailyYield(Role role);
/// The days that one person would need to gather it all, metal sheets included.
float DaysOfWork(const ResourceStruct& goods);

} // namespace corvane::playtest::Town
