#pragma once

#include "core/goods/resource_struct.h"
#include "core/singleton.h"

#include <vector>

namespace corvane {

class Base;
class Building;
class BuildingInConstruction;
class Farm;
class Forge;
class JobLocation;
class Mine;
class Plot;
class Rubble;
class SleepLocation;
class Sniper;
class SnipingLocation;
class Tower;
class Wall;
class WallGate;
class Workshop;
class Zombie;
struct BuildingInConstructionModel;
struct BuildingModel;
struct BuildingTemplate;
enum class WallLocation;

/// The registry of everything that stands in the settlement. It lays out the main base, the plots, the rubble and the
/// wall sections from the map; it builds, removes and loads buildings; and it finds people a place to work or sleep.
///
/// Whatever is in one of its lists is alive: a building leaves them before it is destroyed. A finder gives null when
/// nothing fits.
class BuildingsManager : public Singleton<BuildingsManager> {
public:
    BuildingsManager();

    // Capacities.
    int CalculateCitizenCapacity() const;
    ResourceStruct GetResourceCapacities() const;
    int CalculateGlobalFarmerJobsCapacity() const;
    int CalculateGlobalBlacksmithCapacity() const;
    int CalculateGlobalMinerCapacity() const;
    int CalculateGlobalSniperCapacity() const;
    int GetBaseLevel() const;
    /// 0 while there is none or it burns.
    int GetWorkshopLevel() const;
    bool EnoughWorkshopLevel(int levelRequired) const { return GetWorkshopLevel() >= levelRequired; }

    // Building and removing.
    /// The workshop comes first and only once: without one nothing else may be built.
    bool CanBuildBuilding(const BuildingTemplate* building) const;
    /// Only the wood of the cost is spent, and the stock is not tested: ask CanBuildBuilding first.
    void ConstructBuilding(const BuildingTemplate& building, Plot& plotToDestroy, bool buildInstantly,
                           bool useResources);
    /// The site is null for an instant build.
    void OnConstructedBuilding(const BuildingTemplate& building, Plot& plotToDestroy, BuildingInConstruction* site);
    /// Leaves a plot in its place. Nothing is refunded.
    void DestroyBuilding(Building* buildingToDestroy, bool didBurnDown);
    void CheckAllPlotsBuiltOn() const;
    void CheckAllRubbleCleared() const;
    bool AllRubbleCleared() const;

    // Changes.
    /// Refreshes the roster's capacities, then the inventory's, then tells the listeners.
    void AlertBuildingChange() const;
    void OnBuildingChange() const { onBuildingChange.Raise(); }
    /// A listener is a method of `owner` or any callable, and goes with its owner.
    template <class Owner, class Listener>
    void AddOnBuildingChangeListener(Owner* owner, Listener listener, bool executeImmediately = true)
    {
        onBuildingChange.Add(owner, listener, executeImmediately);
    }

    // Loading, from records that have been checked as they were read.
    void LoadBuilding(const BuildingModel& stored);
    void LoadBuildingInConstruction(const BuildingInConstructionModel& stored);
    void LoadRubble(int id, int amountOfClearingDone, bool clearingStarted, bool canClear) const;
    void LoadWall(int id, int health, int level, int knifeFighterTarget) const;

    // Plots and what stands on them.
    /// Null where there is no such plot or a building stands on it.
    Plot* GetPlotFromIndexes(int groupIndex, int plotIndex) const;
    /// Those that can be built on now: neither under rubble nor under a site.
    std::vector<Plot*> GetFreePlots() const;
    std::vector<Plot*> GetBurntPlots() const;
    std::vector<Building*> GetBuildingsExcludingBase() const { return {buildings.begin() + 1, buildings.end()}; }
    Building* GetBuildingFromPlotValues(int groupIndex, int index) const;
    Tower* GetTowerFromPlotValues(int groupIndex, int index) const;
    Farm* GetFarmFromPlotValues(int groupIndex, int index) const;
    Mine* GetMineFromPlotValues(int groupIndex, int index) const;
    Forge* GetForgeFromPlotValues(int groupIndex, int index) const;
    Rubble* GetRubbleFromID(int id) const;

    // Places for people. The oldest building with room comes first.
    JobLocation* GetFarmerJobLocation() const;
    JobLocation* GetBlacksmithJobLocation() const;
    JobLocation* GetMinerJobLocation() const;
    JobLocation* GetDiggerJobLocation() const;
    /// The section whose damage its workers cover least.
    JobLocation* GetMostDamagedWall() const;
    /// Assigns the sniper to the emptiest tower with room, or failing that to the largest wall section with room.
    SnipingLocation* GetSniperJobLocation(Sniper& sniper) const;
    SleepLocation* GetSleepLocation() const;
    /// -1 for a place that is not listed.
    int GetSleepLocationIndex(const SleepLocation* sleepLocation) const;
    SleepLocation* GetSleepLocationFromIndex(int sleepLocationIndex) const;

    // Wall sections.
    void AddBuiltWall(Wall& wall);
    std::vector<Wall*> GetBuiltWalls() const { return builtWalls; }
    void CheckMaxLevelWalls() const;
    Wall* GetWall(WallLocation wallLocation) const;
    /// Among the built sections.
    Wall* GetWallFromID(int id) const;
    /// The section that is the first building on the zombie's way to the origin, and where it would attack it.
    Wall* GetNearestWallToAttack(Zombie& zombie, Vec2& attackPos) const;

    // How many knife fighters the sections are to hold.
    void IncrementKFTargetOfLowestKFWall();
    void IncrementKnifeFighterTarget(Wall& wall);
    void DecrementKnifeFighterTarget(Wall& wall);
    void IncrementKnifeFighterTargetAggregate();
    void DecrementKnifeFighterTargetAggregate();
    int GetKnifeFighterTargetAggregate() const { return aggregateKniferTarget; }
    void SetKnifeFighterTargetAggregate(int num) { aggregateKniferTarget = num; }
    bool IsAggregateKniferTargetAtCapacity() const;

    Base& GetMainBase() const { return *mainBase; }
    const std::vector<Rubble*>& GetRubbles() const { return rubbles; }
    const std::vector<Wall*>& GetWalls() const { return walls; }
    const std::vector<Farm*>& GetFarms() const { return farms; }
    const std::vector<BuildingInConstruction*>& GetBuildingsInConstruction() const { return buildingsInConstruction; }

    Base* mainBase = nullptr;
    /// The section that a new game starts with.
    WallGate* gate = nullptr;
    Workshop* workshop = nullptr;
    /// The main base, then the rest in the order they were completed. Wall sections are not among them.
    std::vector<Building*> buildings;
    std::vector<Farm*> farms;
    std::vector<Forge*> forges;
    std::vector<Mine*> mines;
    std::vector<Tower*> towers;
    /// The main base, then the houses. Saves refer to a bed by its place here.
    std::vector<SleepLocation*> sleepLocations;
    std::vector<BuildingInConstruction*> buildingsInConstruction;
    /// Cleared heaps too.
    std::vector<Rubble*> rubbles;
    /// All six sections, in the order of WallLocation.
    std::vector<Wall*> walls;
    /// In the order they were built.
    std::vector<Wall*> builtWalls;
    /// Where people leave by, and where they bring goods and first appear.
    Vec2 gatePos{};
    Vec2 mainBasePos{};

    /// A building was begun, completed, upgraded, set on fire or removed.
    Event<> onBuildingChange;

    // For the screens.
    Event<Plot&> plotTapped;
    Event<Building&> buildingTapped;
    Event<Rubble&> rubbleTapped;
    /// A digger came to a heap, left it or finished a step.
    Event<> rubbleProgressed;
    /// The last step has been dug, so the heap's menu has to close.
    Event<Rubble&> rubbleCleared;
    /// A heap was loaded or has gone.
    Event<> rubbleChanged;

private:
    struct PlotGroup {
        /// The parent of the plots and of all that is built on them. It is switched off under rubble.
        Node* node = nullptr;
        std::vector<Ref<Plot>> plots;
    };

    void LayOutPlots();
    void LayOutWalls();
    void LayOutRubble();
    void PlacePlot(int groupIndex, int plotIndex, Vec2 place, bool isBurnt);
    /// Lists the new building, at level 0, and takes the plot away.
    Building& PlaceBuilding(const BuildingTemplate& kind, Plot& plot);
    void PlaceSite(const BuildingTemplate& kind, Plot& plot, float constructionTime, float timeThroughConstruction);
    void FileByKind(Building& building);
    void UnfileByKind(Building& building);
    std::vector<Plot*> PlotsWhere(bool (*test)(const Plot&)) const;

    std::vector<PlotGroup> plotGroups;
    int aggregateKniferTarget = 0;
};

} // namespace corvane
