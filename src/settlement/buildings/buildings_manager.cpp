// Laying out, building, removing and loading. The finders are in buildings_manager_finders.cpp.

#include "settlement/buildings/buildings_manager.h"

#include "core/achievements/games_service_manager.h"
#include "core/constants/global_variables.h"
#include "core/stats/stats_manager.h"
#include "core/util/animation.h"
#include "defence/snipers/tower.h"
#include "defence/walls/wall_gate.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "population/roster/citizen_manager.h"
#include "settlement/buildings/building_in_construction.h"
#include "settlement/buildings/plot.h"
#include "settlement/housing/base.h"
#include "settlement/inventory/inventory_manager.h"
#include "settlement/records/building_in_construction_model.h"
#include "settlement/records/building_model.h"
#include "settlement/stores/workshop.h"
#include "settlement/workplaces/farm.h"
#include "settlement/workplaces/forge.h"
#include "settlement/workplaces/mine.h"
#include "settlement/workplaces/rubble.h"
#include "world/map/map_data.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr float SCALE_IN_TIME = 0.25f;

// The capacity is called through std::invoke, so a pointer to a member function serves as well as
// a lambda. An empty list sums to 0.
template <class Place, class Capacity>
int Sum(const std::vector<Place*>& places, Capacity capacity)
{
    int sum = 0;
    for (const Place* place : places)
        sum += std::invoke(capacity, place);
    return sum;
}

// The cast goes by the runtime type, so a building can be offered to every list in turn and enters
// just those whose type it has.
template <class Kind>
void AddIfOfKind(std::vector<Kind*>& list, Building& building)
{
    if (auto* match = dynamic_cast<Kind*>(&building))
        list.push_back(match);
}

// A building of another type casts to null, which matches no entry, so the list stays as it was.
template <class Kind>
void RemoveIfOfKind(std::vector<Kind*>& list, Building& building)
{
    std::erase(list, dynamic_cast<Kind*>(&building));
}

} // namespace

// The order matters. The main base must be the first entry of `buildings`, because
// GetBuildingsExcludingBase skips exactly one, and it also takes the first place among the beds.
// Rubble comes last, since each heap is given the node of a plot group and a wall section that
// have to exist by then.
BuildingsManager::BuildingsManager() : gatePos(MapData::Get().gatePos), mainBasePos(MapData::Get().mainBasePos)
{
    mainBase = &Add<Base>();
    mainBase->position = MapData::Get().basePosition;
    buildings.push_back(mainBase);
    sleepLocations.push_back(mainBase);
    LayOutPlots();
    LayOutWalls();
    LayOutRubble();
}

int BuildingsManager::CalculateCitizenCapacity() const
{
    return Sum(buildings, &Building::GetCitizenCapacity);
}

ResourceStruct BuildingsManager::GetResourceCapacities() const
{
    ResourceStruct sum;
    for (const Building* building : buildings)
        sum.AddResources(building->GetResourceCapacity());
    return sum;
}

int BuildingsManager::CalculateGlobalFarmerJobsCapacity() const
{
    return Sum(farms, &Farm::GetJobCapacity);
}

int BuildingsManager::CalculateGlobalBlacksmithCapacity() const
{
    return Sum(forges, &Forge::GetJobCapacity);
}

int BuildingsManager::CalculateGlobalMinerCapacity() const
{
    return Sum(mines, &Mine::GetJobCapacity);
}

int BuildingsManager::CalculateGlobalSniperCapacity() const
{
    return Sum(towers, &Tower::GetSniperCapacity) + Sum(walls, &Wall::GetSniperCapacity);
}

int BuildingsManager::GetBaseLevel() const
{
    return mainBase->level;
}

// A burning workshop counts as none, so a required level of 1 fails until the fire is out, while a
// required level of 0 still passes.
int BuildingsManager::GetWorkshopLevel() const
{
    return workshop && !workshop->IsCompromised() ? workshop->level : 0;
}

bool BuildingsManager::CanBuildBuilding(const BuildingTemplate* building) const
{
    if (!building) {
        Log::Exception("Build prefab was null");
        return false;
    }
    if (!building->IsBuiltOnPlots() || !building->EnoughLevelToBuild() || !building->EnoughStockToBuild())
        return false;
    // Refuses when both sides agree: a workshop while one stands (true, true), and anything else
    // while none stands (false, false). `workshop` is set on completion, so one still under
    // construction does not open the other kinds.
    if (building->IsWorkshop() == (workshop != nullptr))
        return false;
    const auto becomesThisKind = [&](const BuildingInConstruction* site) { return site->buildingTemplate == building; };
    // Looks only at sites, so a unique kind may be begun again once the earlier one is complete.
    // Templates are compared by address.
    return !building->uniqueBuilding || std::ranges::none_of(buildingsInConstruction, becomesThisKind);
}

// Either finishes the building at once or leaves a site that takes the build time. God mode skips
// both the payment and the wait, whatever the arguments say.
void BuildingsManager::ConstructBuilding(const BuildingTemplate& building, Plot& plotToDestroy, bool buildInstantly,
                                         bool useResources)
{
    if (useResources && !GlobalVariables::GOD_MODE) {
        const int wood = building.GetWoodCostToBuild();
        InventoryManager::Instance()->UseResources({.wood = wood});
        EffectsAndPopupsManager::Instance()->DrawResourcePopup(plotToDestroy.WorldPosition(), -wood, Resource::WOOD);
    }
    if (buildInstantly || GlobalVariables::GOD_MODE)
        return OnConstructedBuilding(building, plotToDestroy, nullptr);
    // The plot keeps its slot in the group while the site stands; PlaceBuilding clears that slot
    // on completion.
    PlaceSite(building, plotToDestroy, building.buildTime, 0);
    AlertBuildingChange();
}

// Swaps the plot for the finished building. Levelling and filing come before the alert, so that
// the capacity refreshes and the listeners find the building in its lists. The achievement check
// comes last, when the plot's slot is already empty.
void BuildingsManager::OnConstructedBuilding(const BuildingTemplate& building, Plot& plotToDestroy,
                                             BuildingInConstruction* site)
{
    Building& built = PlaceBuilding(building, plotToDestroy);
    StartRoutine(Animation::ScaleAnimation(&built, {0, 0}, {1, 1}, {.duration = SCALE_IN_TIME}));
    built.LevelUp(false);
    // For an instant build the site is null and nothing is erased, as the list holds real sites
    // only.
    std::erase(buildingsInConstruction, site);
    FileByKind(built);
    StatsManager::Instance()->BuildingsConstructed.IncrementCurrentValue();
    AlertBuildingChange();
    CheckAllPlotsBuiltOn();
}

void BuildingsManager::DestroyBuilding(Building* buildingToDestroy, bool didBurnDown)
{
    // It may burn down in the very frame in which the player has it demolished.
    if (!buildingToDestroy || buildingToDestroy->IsDestroyed())
        return;
    Building& building = *buildingToDestroy;
    // The new plot takes the slot that PlaceBuilding emptied, using the indexes and position the
    // building has carried since then. An index outside the layout throws in PlacePlot.
    PlacePlot(building.plotReplacedGroupIndex, building.plotReplacedIndex, building.position, didBurnDown);
    std::erase(buildings, &building);
    building.RemoveFlames();
    building.Destroy();
    UnfileByKind(building);
    AlertBuildingChange();
}

// The rubble has to be tested as well, because GetFreePlots leaves out plots that are still
// covered. Otherwise a map with most of its plots under rubble would pass with a single open one.
void BuildingsManager::CheckAllPlotsBuiltOn() const
{
    // One plot to spare is allowed.
    if (AllRubbleCleared() && GetFreePlots().size() <= 1)
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_noEndInSight);
}

void BuildingsManager::CheckAllRubbleCleared() const
{
    if (AllRubbleCleared())
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_iCanSeeClearlyNow);
}

// A map without rubble counts as cleared, since all_of is true for an empty list.
bool BuildingsManager::AllRubbleCleared() const
{
    return std::ranges::all_of(rubbles, &Rubble::FinishedClearing);
}

// Listeners come last so that any capacity they read has already been refreshed.
void BuildingsManager::AlertBuildingChange() const
{
    CitizenManager::Instance()->RefreshCapacities();
    InventoryManager::Instance()->RefreshCapacities();
    OnBuildingChange();
}

// Puts a saved building straight at its level and state, without the animation, the statistic or
// the achievement check of OnConstructedBuilding. The plot and the kind are dereferenced untested,
// which relies on the record having been checked. Houses must be loaded in their saved order,
// because a saved bed is an index into `sleepLocations`.
void BuildingsManager::LoadBuilding(const BuildingModel& stored)
{
    Plot& plot = *GetPlotFromIndexes(stored.plotGroupIndex, stored.plotIndex);
    Building& building = PlaceBuilding(*LoadBuildingPrefab(stored.buildingType), plot);
    building.SetLevel(stored.level);
    building.SetState(static_cast<Building::BuildingState>(stored.state), stored.metaFloat);
    FileByKind(building);
    stored.LoadKindValues(building);
    AlertBuildingChange();
}

// Goes through PlaceSite like a new site, but starts from the saved time instead of 0. The plot
// has to be there still, as it is dereferenced untested.
void BuildingsManager::LoadBuildingInConstruction(const BuildingInConstructionModel& stored)
{
    PlaceSite(*LoadBuildingPrefab(stored.BuildingType), *GetPlotFromIndexes(stored.PlotGroupIndex, stored.PlotIndex),
              stored.ConstructionTime, stored.TimeThroughConstruction);
}

// An id that matches no heap is ignored.
void BuildingsManager::LoadRubble(int id, int amountOfClearingDone, bool clearingStarted, bool canClear) const
{
    if (Rubble* heap = GetRubbleFromID(id))
        heap->LoadRubble(amountOfClearingDone, clearingStarted, canClear);
}

// Searches all sections, not just the built ones that GetWallFromID knows. The knife fighter
// target is set directly, so the aggregate is not touched; it has its own setter.
void BuildingsManager::LoadWall(int id, int health, int level, int knifeFighterTarget) const
{
    for (Wall* wall : walls) {
        if (wall->id != id)
            continue;
        wall->SetLevel(level);
        wall->knifeFighterTarget = knifeFighterTarget;
        wall->SetCurrentHealth(health);
    }
}

// A group's index is its place in `plotGroups`, taken before the group is added. The slots are
// created empty at full size first, because PlacePlot writes to an existing slot: three places
// give slots 0 to 2.
void BuildingsManager::LayOutPlots()
{
    for (const std::vector<Vec2>& places : MapData::Get().plotGroups) {
        const int groupIndex = static_cast<int>(plotGroups.size());
        Node& node = AddNamed<Node>(fmt::format("plotGroup{}", groupIndex));
        plotGroups.push_back({&node, std::vector<Ref<Plot>>(places.size())});
        for (int plotIndex = 0; plotIndex < std::ssize(places); ++plotIndex)
            PlacePlot(groupIndex, plotIndex, places[plotIndex], false);
    }
}

// The loop index doubles as the WallLocation, which keeps `walls` in that order. The gate is a
// section like the others, and `gate` points at the same object as its entry in the list.
void BuildingsManager::LayOutWalls()
{
    for (std::size_t i = 0; i < WALL_LOCATION_NAMES.size(); ++i) {
        const auto location = static_cast<WallLocation>(i);
        if (location == WallLocation::LEFT)
            walls.push_back(gate = &Add<WallGate>());
        else
            walls.push_back(&AddNamed<Wall>(fmt::format("Wall{}", i), location));
    }
}

// Needs the plot groups and the walls to be laid out. Clearing is enabled in a second pass, since
// GetRubbleFromID finds only heaps that are already listed.
void BuildingsManager::LayOutRubble()
{
    for (const RubbleData& heap : MapData::Get().rubbles)
        rubbles.push_back(&AddNamed<Rubble>(fmt::format("rubble{}", heap.id), heap, *plotGroups[heap.plotGroup].node,
                                            *GetWall(heap.associatedWall)));
    for (const int id : MapData::Get().firstRubbles)
        GetRubbleFromID(id)->EnableClearing();
}

// Serves both the first layout and the plot left by a removed building. Both indexes are
// bounds-checked and throw when out of range.
void BuildingsManager::PlacePlot(int groupIndex, int plotIndex, Vec2 place, bool isBurnt)
{
    PlotGroup& group = plotGroups.at(groupIndex);
    Plot& plot = group.node->Add<Plot>();
    plot.position = place;
    plot.Initialise(plotIndex, groupIndex, isBurnt);
    group.plots.at(plotIndex) = &plot;
}

// The kind must be one that is built on plots, or `create` is null. The building joins the plot's
// own parent, so the position can be copied as it is, and it is switched off with the group. It
// remembers the plot's indexes for DestroyBuilding. Everything needed from the plot is read before
// the plot is destroyed.
Building& BuildingsManager::PlaceBuilding(const BuildingTemplate& kind, Plot& plot)
{
    auto& building = static_cast<Building&>(plot.Parent()->Adopt(kind.create()));
    building.position = plot.position;
    building.SetPlotIndexes(plot.PlotGroupIndex, plot.PlotIndex);
    buildings.push_back(&building);
    plotGroups[plot.PlotGroupIndex].plots[plot.PlotIndex] = nullptr;
    plot.Destroy();
    return building;
}

void BuildingsManager::PlaceSite(const BuildingTemplate& kind, Plot& plot, float constructionTime,
                                 float timeThroughConstruction)
{
    auto& site = plot.Parent()->Add<BuildingInConstruction>();
    site.position = plot.position;
    // Listed first, so that a site which completes at once takes itself off the list again.
    buildingsInConstruction.push_back(&site);
    site.Initialise(kind, plot, constructionTime, timeThroughConstruction);
}

// Covers only the lists by kind; PlaceBuilding has already added to `buildings`. The main base
// never comes through here, so the constructor lists its beds by hand.
void BuildingsManager::FileByKind(Building& building)
{
    if (auto* match = dynamic_cast<Workshop*>(&building))
        workshop = match;
    AddIfOfKind(farms, building);
    AddIfOfKind(forges, building);
    AddIfOfKind(mines, building);
    AddIfOfKind(towers, building);
    AddIfOfKind(sleepLocations, building);
}

// Once the workshop is gone, CanBuildBuilding refuses every kind but a new workshop.
void BuildingsManager::UnfileByKind(Building& building)
{
    if (&building == workshop)
        workshop = nullptr;
    RemoveIfOfKind(farms, building);
    RemoveIfOfKind(forges, building);
    RemoveIfOfKind(mines, building);
    RemoveIfOfKind(towers, building);
    RemoveIfOfKind(sleepLocations, building);
}

} // namespace corvane
