/*
 * Reads the data of a kind of building from an archive and answers whether the settlement can
 * reach a given level of it. Properties has to run first, since the two tests index the level list
 * that it fills and checks. Each test asks a singleton of the scene, one for the main base's level
 * and the other for the stock, and refuses when that singleton is absent.
 */
#include "settlement/buildings/building_template.h"

#include "core/text/localisation_manager.h"
#include "engine/data/archive.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/inventory/inventory_manager.h"

#include <algorithm>

namespace corvane {

void BuildingTemplate::Properties(Archive& archive)
{
    archive.Optional("uniqueBuilding", uniqueBuilding);
    archive.Optional("buildTime", buildTime);
    archive.Optional("footprint", footprint);
    archive.Optional("sortOffset", sortOffset);
    archive("levels", levels);
    archive.Require(buildTime >= 0, "buildTime", "must not be negative");
    // GetWoodCostToBuild reads entry 1 without a check of its own, so a shorter list must not get
    // past here.
    archive.Require(levels.size() >= 2, "levels", "must hold the unbuilt state and at least one level");
    archive.Require(IsBuiltOnPlots() || std::ranges::none_of(levels, &LevelProperties::canCatchFire), "levels",
                    "must not catch fire, since nothing could rebuild it");
}

std::string BuildingTemplate::GetName() const
{
    return Text(buildingNameID);
}

bool BuildingTemplate::EnoughLevelToReach(int level) const
{
    const BuildingsManager* registry = BuildingsManager::Instance();
    // The bound is tested before the list is indexed: with three entries the highest level is 2,
    // so asking for 3 gives false.
    return registry && level <= GetMaxLevel() && registry->GetBaseLevel() >= levels[level].baseLevelRequired;
}

bool BuildingTemplate::EnoughStockToReach(int level) const
{
    const InventoryManager* inventory = InventoryManager::Instance();
    return inventory && level <= GetMaxLevel() && inventory->EnoughStock(levels[level].resourceCost);
}

std::string DescribeGain(const TextValue& amount, std::string_view whatID)
{
    return fmt::format("+{} {}", amount.text, Text(whatID, amount));
}

} // namespace corvane
