#include "settlement/records/buildings_manager_model.h"

#include "core/util/list_tools.h"
#include "defence/walls/wall.h"
#include "engine/data/archive.h"
#include "population/records/record_limits.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/buildings/plot.h"
#include "settlement/housing/base.h"
#include "settlement/workplaces/rubble.h"
#include "world/map/map_data.h"

namespace corvane {

namespace {

template <class Model, class Thing, class Store>
void Refill(std::vector<Model>& models, const std::vector<Thing*>& things, Store store)
{
    models.clear();
    for (const Thing* thing : things)
        models.push_back(store(*thing));
}

} // namespace

void BuildingsManagerModel::Properties(Archive& archive)
{
    // Each list holds at most one entry for each plot, heap or section of the map.
    const MapData& map = MapData::Get();
    archive("baseLevel", baseLevel);
    archive.List("buildings", buildings, map.PlotCount());
    archive.List("rubbles", rubbles, map.rubbles.size());
    archive.List("walls", walls, WALL_LOCATION_NAMES.size());
    archive.List("buildingsInConstruction", buildingsInConstruction, map.PlotCount());
    archive.List("burntPlots", burntPlots, map.PlotCount());
    RecordLimits::Count(archive, "aggregateKnifeFighterTarget", aggregateKnifeFighterTarget);
    if (!archive.IsReading())
        return;
    archive.Require(baseLevel >= 0 && baseLevel <= LoadBuildingPrefab("Base")->GetMaxLevel(), "baseLevel",
                    "is no level of the main base");
    for (const RubbleModel& heap : rubbles)
        archive.Require(std::ranges::count(rubbles, heap.id, &RubbleModel::id) == 1, "rubbles", "holds a heap twice");
    for (const WallModel& wall : walls)
        archive.Require(std::ranges::count(walls, wall.id, &WallModel::id) == 1, "walls", "holds a section twice");
    // Without its record the gate's section would stand with no health at all.
    archive.Require(std::ranges::count(walls, static_cast<int>(WallLocation::LEFT), &WallModel::id) == 1, "walls",
                    "lacks the section of the gate, which is always built");
    CheckPlots(archive);
}

void BuildingsManagerModel::Save()
{
    const BuildingsManager& registry = *BuildingsManager::Instance();
    baseLevel = registry.GetBaseLevel();
    aggregateKnifeFighterTarget = registry.GetKnifeFighterTargetAggregate();
    Refill(buildings, registry.GetBuildingsExcludingBase(), &BuildingModel::Of);
    Refill(rubbles, registry.rubbles, [](const Rubble& heap) {
        return RubbleModel{heap.id, heap.amountOfClearingDone, heap.clearingStarted, heap.canClear};
    });
    Refill(walls, registry.builtWalls, [](const Wall& wall) {
        return WallModel{wall.id, wall.GetCurrentHealth(), wall.level, wall.knifeFighterTarget};
    });
    Refill(buildingsInConstruction, registry.buildingsInConstruction, &BuildingInConstructionModel::Of);
    Refill(burntPlots, registry.GetBurntPlots(), [](const Plot& plot) {
        return PlotLocationModel{plot.PlotIndex, plot.PlotGroupIndex};
    });
}

void BuildingsManagerModel::Load() const
{
    BuildingsManager& registry = *BuildingsManager::Instance();
    registry.mainBase->SetLevel(baseLevel);
    registry.SetKnifeFighterTargetAggregate(aggregateKnifeFighterTarget);
    for (const RubbleModel& heap : rubbles)
        registry.LoadRubble(heap.id, heap.amountOfClearingDone, heap.clearingStarted, heap.canClear);
    for (const BuildingModel& building : buildings)
        registry.LoadBuilding(building);
    for (const WallModel& wall : walls)
        registry.LoadWall(wall.id, wall.currentHealth, wall.level, wall.knifeFighterTarget);
    for (const BuildingInConstructionModel& site : buildingsInConstruction)
        registry.LoadBuildingInConstruction(site);
    // A site on a burnt plot may have completed as it was loaded.
    for (const PlotLocationModel& place : burntPlots)
        if (Plot* plot = registry.GetPlotFromIndexes(place.PlotGroupIndex, place.PlotIndex))
            plot->SetBurnt();
}

int BuildingsManagerModel::SleepLocationCount() const
{
    return 1 + static_cast<int>(std::ranges::count(buildings, "House", &BuildingModel::buildingType));
}

void BuildingsManagerModel::CheckPlots(const Archive& archive) const
{
    std::vector<PlotLocationModel> taken;
    const auto take = [&](std::string_view property, const PlotLocationModel& place) {
        RequireOpenPlot(archive, property, place);
        archive.Require(!ListTools::Contains(taken, place), property, "uses a plot twice");
        taken.push_back(place);
    };
    for (const BuildingModel& building : buildings)
        take("buildings", {building.plotIndex, building.plotGroupIndex});
    for (const BuildingInConstructionModel& site : buildingsInConstruction)
        take("buildingsInConstruction", {site.PlotIndex, site.PlotGroupIndex});
    for (const PlotLocationModel& place : burntPlots)
        RequireOpenPlot(archive, "burntPlots", place);
}

void BuildingsManagerModel::RequireOpenPlot(const Archive& archive, std::string_view property,
                                            const PlotLocationModel& place) const
{
    const MapData& map = MapData::Get();
    const auto [index, group] = place;
    archive.Require(map.HasPlot(group, index), property, "uses a plot that does not exist");
    for (const RubbleData& heap : map.rubbles)
        archive.Require(heap.plotGroup != group || IsCleared(heap), property, "uses a plot that lies under rubble");
}

bool BuildingsManagerModel::IsCleared(const RubbleData& heap) const
{
    return std::ranges::any_of(rubbles, [&](const RubbleModel& stored) {
        return stored.id == heap.id && stored.amountOfClearingDone >= heap.clearingRequired;
    });
}

} // namespace corvane
