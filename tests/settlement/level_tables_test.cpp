/*
 * Checks the tables of costs, levels and recipes without a running settlement. ModestTown plays
 * the upgrades through on paper, raising whatever its storage, base and workshop allow until
 * nothing more can rise. What it reaches shows whether a player could get stuck. The other tests
 * compare the tables with fixed figures and with the descriptions made from them.
 */
#include "settlement/buildings/building_template.h"
#include "settlement/inventory/recipes.h"
#include "support/stage_test.h"
#include "world/map/map_data.h"

namespace corvane::test {

using LevelTables = StageTest;

namespace {

bool Fits(ResourceStruct cost, const ResourceStruct& capacity, int workshopLevel)
{
    const auto makesSheets = [&](const ResourceCraftingItem& recipe) {
        return recipe.producedResource == Resource::METALSHEETS && recipe.workshopLevelRequired <= workshopLevel;
    };
    // Sheets that the workshop can make need not be stored all at once, so they drop out of the
    // cost. The cost is a copy, and the table keeps its figure.
    if (std::ranges::any_of(Recipes::Get().resourceCraftingItems, makesSheets))
        cost.metalSheets = 0;
    return capacity.EnoughResources(cost);
}

/// A town with one building of each kind, each raised as far as its costs can be stored.
struct ModestTown {
    ModestTown()
    {
        // Ends because each pass raises one level and no level goes beyond its top.
        while (UpgradeSomething()) {
        }
    }

    ResourceStruct Capacity()
    {
        ResourceStruct sum;
        // A kind not yet raised is entered in the map at level 0, so its entry 0 is what counts.
        for (const BuildingTemplate& kind : BuildingTemplates())
            sum.AddResources(kind.levels[levels[kind.className]].resourceCapacity);
        return sum;
    }

    bool UpgradeSomething()
    {
        for (const BuildingTemplate& kind : BuildingTemplates()) {
            // The reference stays valid although the lookups below may add entries, because a
            // std::map does not move its elements.
            int& level = levels[kind.className];
            if (level < kind.GetMaxLevel() && kind.levels[level + 1].baseLevelRequired <= levels["Base"] &&
                Fits(kind.levels[level + 1].resourceCost, Capacity(), levels["Workshop"])) {
                ++level;
                // Returns after a single step, so that the next search starts from the new
                // capacity and the new base and workshop levels.
                return true;
            }
        }
        return false;
    }

    std::map<std::string_view, int> levels;
};

} // namespace

TEST_F(LevelTables, HaveNoDeadEnd)
{
    ModestTown town;
    // A kind that stays below its top has a next level whose cost cannot be stored or whose base
    // level cannot be reached.
    for (const BuildingTemplate& kind : BuildingTemplates())
        EXPECT_EQ(town.levels[kind.className], kind.GetMaxLevel()) << kind.className;
    for (const RubbleData& heap : MapData::Get().rubbles)
        EXPECT_LE(heap.woodCost, town.Capacity().wood);
    for (const Tool tool : ALL_TOOLS) {
        const auto canMakeIt = [&](const ToolCraftingItem& recipe) {
            return recipe.producedTool == tool && recipe.workshopLevelRequired <= town.levels["Workshop"];
        };
        EXPECT_TRUE(std::ranges::any_of(Recipes::Get().toolCraftingItems, canMakeIt)) << static_cast<int>(tool);
    }
}

TEST_F(LevelTables, AgreeWithWhatTheTutorialShows)
{
    const LevelProperties& base = LoadBuildingPrefab("Base")->levels[1];
    EXPECT_EQ(base.citizenCapacity, 5);
    EXPECT_EQ(base.resourceCapacity, (ResourceStruct{.meat = 15, .wheat = 15, .wood = 150, .scrap = 20}));
    EXPECT_EQ(LoadBuildingPrefab("Workshop")->GetWoodCostToBuild(), 50);

    std::map<Tool, ResourceStruct> costs;
    for (const ToolCraftingItem& recipe : Recipes::Get().toolCraftingItems)
        costs[recipe.producedTool] = recipe.Cost();
    EXPECT_EQ(costs[Tool::KNIFE], ResourceStruct{.scrap = 5});
    EXPECT_EQ(costs[Tool::BOW], ResourceStruct{.wood = 10});
    EXPECT_EQ(costs[Tool::AXE], ResourceStruct{.scrap = 3});
}

TEST_F(LevelTables, DescribeEveryLevelWithNoSettlementInTheScene)
{
    for (const BuildingTemplate& kind : BuildingTemplates()) {
        EXPECT_NE(kind.GetName(), "");
        EXPECT_EQ(kind.GetBuildDescription().empty(), !kind.IsBuiltOnPlots()) << kind.className;
        // With no settlement to ask, both must answer no instead of failing.
        EXPECT_FALSE(kind.EnoughLevelToBuild() || kind.EnoughStockToBuild());
        for (int level = 1; level <= kind.GetMaxLevel(); ++level)
            EXPECT_NE(kind.GetLevelDescription(level), "") << kind.className;
    }
    EXPECT_EQ(LoadBuildingPrefab("Castle"), nullptr);
}

} // namespace corvane::test
