/*
 * Stores the whole town in a save slot and rebuilds it from there. Save copies the registry into
 * plain records, Properties binds them and, on reading, refuses lists that contradict each other
 * or the map, and Load replays them into the registry. The plot checks depend on the rubble
 * records, so rubble is bound before they run and also loaded before the buildings.
 */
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

// Replaces the old records instead of adding to them, so a model can be saved repeatedly. Things
// are dereferenced untested, so the registry's lists must hold no null.
template <class Model, class Thing, class Store>
void Refill(std::vector<Model>& models, const std::vector<Thing*>& things, Store store)
{
    models.clear();
    for (const Thing* thing : things)
        models.push_back(store(*thing));
}

} // namespace

// Limits buildings, sites and burnt plots alike, as each of them takes a plot of the map.
std::size_t BuildingsManagerModel::MostPlaces()
{
    return MapData::Get().PlotCount();
}

std::size_t BuildingsManagerModel::MostHeaps()
{
    return MapData::Get().rubbles.size();
}

std::size_t BuildingsManagerModel::MostSections()
{
    return WALL_LOCATION_NAMES.size();
}

void BuildingsManagerModel::Properties(Archive& archive)
{
    // The main base's levels are tuning data: a level that a build with more of them wrote comes down to today's top.
    archive.WithinTuned("baseLevel", baseLevel, 0, LoadBuildingPrefab("Base")->GetMaxLevel(),
                        "is no level of the main base");
    archive.List("buildings", buildings, MostPlaces());
    archive.List("rubbles", rubbles, MostHeaps());
    archive.List("walls", walls, MostSections());
    archive.List("buildingsInConstruction", buildingsInConstruction, MostPlaces());
    archive.List("burntPlots", burntPlots, MostPlaces());
    RecordLimits::Count(archive, "aggregateKnifeFighterTarget", aggregateKnifeFighterTarget);
    // The checks below concern only data that comes from outside; a save is written from the
    // registry as it stands.
    if (!archive.IsReading())
        return;
    // The lists hold what the registry holds, each thing once, and the gate's section is built with every town.
    for (const RubbleModel& heap : rubbles)
        archive.Require(std::ranges::count(rubbles, heap.id, &RubbleModel::id) == 1, "rubbles", "holds a heap twice");
    // Each id is counted over the whole list, so ids 1, 2, 2 fail at the first 2, which is counted
    // twice.
    for (const WallModel& wall : walls)
        archive.Require(std::ranges::count(walls, wall.id, &WallModel::id) == 1, "walls", "holds a section twice");
    // Without its record the gate's section would stand with no health at all.
    archive.Require(std::ranges::count(walls, static_cast<int>(WallLocation::LEFT), &WallModel::id) == 1, "walls",
                    "lacks the section of the gate, which is always built");
    // Must follow the binding of the rubbles, since IsCleared reads them.
    CheckPlots(archive);
}

void BuildingsManagerModel::Save()
{
    const BuildingsManager& registry = *BuildingsManager::Instance();
    baseLevel = registry.GetBaseLevel();
    aggregateKnifeFighterTarget = registry.GetKnifeFighterTargetAggregate();
    // The main base is left out, as baseLevel is all that is stored of it.
    Refill(buildings, registry.GetBuildingsExcludingBase(), &BuildingModel::Of);
    Refill(rubbles, registry.rubbles, [](const Rubble& heap) {
        // The values go in by position, so their order must match the fields of RubbleModel.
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

// The order matters. The base's level comes first, rubble comes before what stands on plots, and
// burnt plots come last, where a plot that is no longer found is skipped.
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
    // The 1 is the main base, which is not among the buildings: three houses give 4. This counts
    // places, not beds.
    return 1 + static_cast<int>(std::ranges::count(buildings, "House", &BuildingModel::buildingType));
}

// Buildings and sites share one list of taken plots, so neither may stand where the other does.
// Burnt plots stay out of it, because a site may lie on a burnt plot.
void BuildingsManagerModel::CheckPlots(const Archive& archive) const
{
    std::vector<PlotLocationModel> taken;
    const auto take = [&](std::string_view property, const PlotLocationModel& place) {
        // The place is added only after the test, or it would always find itself and be refused.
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
    // PlotLocationModel holds the index first, whereas HasPlot takes the group first.
    const auto [index, group] = place;
    archive.Require(map.HasPlot(group, index), property, "uses a plot that does not exist");
    // Only heaps on the plot's own group matter. If group 2 lies under a heap that needs 10 and
    // has 7 done, every plot of group 2 is refused while group 3 is unaffected.
    for (const RubbleData& heap : map.rubbles)
        archive.Require(heap.plotGroup != group || IsCleared(heap), property, "uses a plot that lies under rubble");
}

// The map says how much clearing a heap needs, the save how much was done. With 10 needed, 10
// counts as cleared and 9 does not; a heap without a record counts as uncleared.
bool BuildingsManagerModel::IsCleared(const RubbleData& heap) const
{
    return std::ranges::any_of(rubbles, [&](const RubbleModel& stored) {
        return stored.id == heap.id && stored.amountOfClearingDone >= heap.clearingRequired;
    });
}

} // namespace corvane
