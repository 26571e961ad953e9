#pragma once

#include "settlement/buildings/building_template.h"

#include <optional>

namespace corvane {

namespace engine {
class Collider;
class SpriteRenderer;
} // namespace engine

class LightGroup;
class WorldButton;

/// What every building shares, walls and the main base included: a level that only rises, the beds and storage which
/// that level gives, and the fire that lightning may start and nothing puts out.
class Building : public Node {
public:
    using LevelProperties = corvane::LevelProperties;
    enum class BuildingState { NORMAL, ON_FIRE };

    const BuildingTemplate& GetTemplate() const { return buildingTemplate; }
    std::string GetName() const { return buildingTemplate.GetName(); }
    float GetBuildTime() const { return buildingTemplate.GetBuildTime(); }
    int GetWoodCostToBuild() const { return buildingTemplate.GetWoodCostToBuild(); }

    int GetLevel() const { return level; }
    int GetMaxLevel() const { return buildingTemplate.GetMaxLevel(); }
    bool IsMaxLevel() const { return level >= GetMaxLevel(); }
    const LevelProperties& GetLevelProperties(int atLevel) const { return levels.at(atLevel); }
    const LevelProperties& GetCurrentLevelProperties() const { return levels.at(level); }
    /// Only below the top level.
    const LevelProperties& GetNextLevelProperties() const { return levels.at(level + 1); }
    int GetBaseLevelRequiredAtLevel(int atLevel) const { return levels.at(atLevel).baseLevelRequired; }
    Sprite GetSpriteAtLevel(int atLevel) const { return levels.at(atLevel).sprite; }

    // A burning building houses nobody and stores nothing.
    int GetCitizenCapacity() const { return IsCompromised() ? 0 : citizenCapacity; }
    ResourceStruct GetResourceCapacity() const { return IsCompromised() ? ResourceStruct{} : resourceCapacity; }

    // What a level gives, for the menus. A kind overrides those that tell more than its template can.
    std::string GetBuildDescription() const { return buildingTemplate.GetBuildDescription(); }
    std::string GetLevelDescription(int atLevel) const { return buildingTemplate.GetLevelDescription(atLevel); }
    virtual std::string GetCurrentLevelDescription() const { return GetLevelDescription(level); }
    virtual std::string GetNextLevelDescription() const { return IsMaxLevel() ? "" : GetLevelDescription(level + 1); }

    bool EnoughLevelToBuild() const { return buildingTemplate.EnoughLevelToBuild(); }
    bool EnoughStockToBuild() const { return buildingTemplate.EnoughStockToBuild(); }
    bool EnoughLevelToUpgrade() const { return buildingTemplate.EnoughLevelToReach(level + 1); }
    bool EnoughStockToUpgrade() const { return buildingTemplate.EnoughStockToReach(level + 1); }
    /// Besides the stock and the main base's level, it takes a workshop that is not burning.
    bool CanUpgrade() const;

    /// Does not test the stock: ask CanUpgrade first.
    void LevelUp(bool useResources);
    /// For loading and for a new game. It costs nothing.
    void SetLevel(int newLevel);
    void SpendUpgradeCost() const;
    /// Applies the current level's picture, lights and capacities, unless that has been done.
    void SetToLevel();
    void Initialise() { SetToLevel(); }

    void SetPlotIndexes(int groupIndex, int index);
    int GetPlotReplacedIndex() const { return plotReplacedIndex; }
    int GetPlotReplacedGroupIndex() const { return plotReplacedGroupIndex; }

    bool IsCompromised() const { return CurrentState == BuildingState::ON_FIRE; }
    void OnHitByLightning();
    /// On fire, it burns down after `burnTime` seconds, or in the next frame without any.
    void SetState(BuildingState newState, std::optional<float> burnTime = {});
    /// Ends the sight of its fire, which would outlast a demolition.
    void RemoveFlames() const;
    /// Whether taps, lightning and rays find it.
    void SetBuildingColliderActive(bool isActive);

    /// What a tap does.
    void ToggleUpgradeMenu();

    const std::vector<LevelProperties>& levels;
    /// 0 is not built.
    int level = 0;
    int plotReplacedIndex = 0;
    int plotReplacedGroupIndex = 0;
    BuildingState CurrentState = BuildingState::NORMAL;
    /// Seconds of game time.
    float TimeRemainingOnFire = 0;

protected:
    /// `className` names its template.
    explicit Building(std::string_view className);

    void OnStart() override { SetToLevel(); }
    /// After a new level has been applied.
    virtual void OnNewLevel() {}
    /// It has caught fire, and lets go of whoever it holds.
    virtual void OnBuildingCompromised(bool isLethalEvent) {}

    // The collider covers the footprint and the button the level's sprite. A kind without them sizes both itself.
    engine::SpriteRenderer& spriteRenderer;
    engine::Collider& buildingCollider;
    WorldButton& touchButton;

    /// Those of the applied level, fire or not.
    int citizenCapacity = 0;
    ResourceStruct resourceCapacity;
    /// Whether a fire fades it and puts it out of the reach of taps.
    bool fadesInFire = true;

private:
    explicit Building(const BuildingTemplate& kind);

    void ChangeLevel(int newLevel);
    void ShowLevel(const LevelProperties& properties);
    void CleanUpLastLevel();
    void SetOpacity(float opacity);
    Routine OnFire();

    const BuildingTemplate& buildingTemplate;
    std::vector<LightGroup*> lightGroups;
    Ref<Node> flames;
    bool hasBeenSetToLevel = false;
};

} // namespace corvane
