#pragma once

#include "settlement/buildings/level_properties.h"

#include <memory>
#include <span>
#include <string>

namespace corvane {

class Building;
struct BuildingTemplate;
struct TextValue;

/// The part of a kind of building that is code. Every kind's class has a static DescribeBuild and DescribeLevel with
/// these signatures and, if it is built on plots, a default constructor.
struct BuildingKind {
    /// The name of the class, which data files and saves use too.
    std::string_view className;
    std::string_view buildingNameID;
    std::string (*describeBuild)(const BuildingTemplate& kind) = nullptr;
    std::string (*describeLevel)(const BuildingTemplate& kind, int level) = nullptr;
    /// Null for what stands in the scene from the start.
    std::unique_ptr<Building> (*create)() = nullptr;
};

/// All that can be known about a kind of building without building one. It lasts as long as the process, and needs
/// no manager in the scene.
struct BuildingTemplate : BuildingKind {
    void Properties(Archive& archive);

    bool IsBuiltOnPlots() const { return create != nullptr; }
    bool IsWorkshop() const { return className == "Workshop"; }

    const LevelProperties& GetLevelProperties(int level) const { return levels.at(level); }
    int GetMaxLevel() const { return static_cast<int>(levels.size()) - 1; }
    float GetBuildTime() const { return buildTime; }
    int GetWoodCostToBuild() const { return levels[1].resourceCost.wood; }
    int GetBaseLevelRequiredAtLevel(int level) const { return levels.at(level).baseLevelRequired; }
    Sprite GetSpriteAtLevel(int level) const { return levels.at(level).sprite; }

    std::string GetName() const;
    /// What level 1 gives, in a few words for the build menu.
    std::string GetBuildDescription() const { return describeBuild(*this); }
    std::string GetLevelDescription(int level) const { return describeLevel(*this, level); }

    // These are false in a scene without the registry or the inventory, and for a level that does not exist.
    bool EnoughLevelToReach(int level) const;
    bool EnoughStockToReach(int level) const;
    bool EnoughLevelToBuild() const { return EnoughLevelToReach(1); }
    bool EnoughStockToBuild() const { return EnoughStockToReach(1); }

    /// At most one of its kind may be under construction.
    bool uniqueBuilding = false;
    /// Seconds of game time.
    float buildTime = 0;
    /// The size of the diamond of ground that it stands on and that people walk around.
    Vec2 footprint{};
    /// Sorts its picture as if it stood so much further back, for people to be seen on it.
    float sortOffset = 0;
    /// Entry 0 is the unbuilt state.
    std::vector<LevelProperties> levels;
};

/// The usual form of a build description: "+3 beds".
std::string DescribeGain(const TextValue& amount, std::string_view whatID);

/// Every kind, from assets/data/buildings.json. Those built on plots come first, in the order of the build menu.
std::span<const BuildingTemplate> BuildingTemplates();
/// By class name: "Workshop", "Base", "WallGate". Null for a name that is no kind.
const BuildingTemplate* LoadBuildingPrefab(std::string_view name);

} // namespace corvane
