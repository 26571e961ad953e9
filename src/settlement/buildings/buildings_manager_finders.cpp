// The registry's answers to "where?", and its count of the knife fighters wanted on the walls.

#include "core/achievements/games_service_manager.h"
#include "core/constants/layers.h"
#include "core/util/list_tools.h"
#include "core/util/reversed.h"
#include "defence/snipers/tower.h"
#include "defence/walls/wall.h"
#include "defence/zombies/zombie.h"
#include "engine/scene/collider.h"
#include "population/jobs/sleep_location.h"
#include "population/roster/citizen_manager.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/buildings/plot.h"
#include "settlement/workplaces/farm.h"
#include "settlement/workplaces/forge.h"
#include "settlement/workplaces/mine.h"
#include "settlement/workplaces/rubble.h"

#include <algorithm>

namespace corvane {

namespace {

// The list's order decides between several matches, so for lists that grow at the end the oldest
// match wins.
template <class T, class Test>
T* FirstWhere(const std::vector<T*>& list, Test test)
{
    const auto match = std::ranges::find_if(list, test);
    return match == list.end() ? nullptr : *match;
}

/// The first of those that pass `test` whose score nobody beats.
template <class List, class Test, class Score>
std::ranges::range_value_t<List> BestWhere(const List& list, Test test, Score score)
{
    // Only a strictly higher score replaces the best, so a tie goes to the earlier entry: scores
    // 2, 5, 5 give the second. Callers pass a reversed list to give the tie to the last one. Null
    // comes back when nothing passes the test.
    std::ranges::range_value_t<List> best = nullptr;
    for (auto* candidate : list)
        if (std::invoke(test, candidate) && (!best || std::invoke(score, candidate) > std::invoke(score, best)))
            best = candidate;
    return best;
}

// Asks for a vacancy with no particular worker in mind, hence the null.
template <class Place>
JobLocation* FirstWithVacancy(const std::vector<Place*>& places)
{
    return FirstWhere(places, [](const Place* place) { return place->HasJobVacancy(nullptr); });
}

// Both indexes are needed, because plot numbers start again at 0 in each group.
bool StandsOn(const Building& building, int groupIndex, int index)
{
    return building.plotReplacedGroupIndex == groupIndex && building.plotReplacedIndex == index;
}

// A miss is logged as an error, so this is for callers who expect the building to exist. `what`
// serves only that message.
template <class Kind>
Kind* FindOnPlot(const std::vector<Kind*>& list, std::string_view what, int groupIndex, int index)
{
    Kind* found = FirstWhere(list, [=](const Kind* building) { return StandsOn(*building, groupIndex, index); });
    if (!found)
        Log::Error("{} not found with plot values: {}, {}", what, groupIndex, index);
    return found;
}

bool AnyKnifeFighterUnattached()
{
    return CitizenManager::Instance()->GetNumUnattachedKnifeFighters() > 0;
}

} // namespace

// Both indexes are checked before use, so any pair of numbers may be passed. A slot holds null
// from the moment PlaceBuilding puts a building there until DestroyBuilding puts a plot back.
Plot* BuildingsManager::GetPlotFromIndexes(int groupIndex, int plotIndex) const
{
    if (groupIndex < 0 || groupIndex >= std::ssize(plotGroups))
        return nullptr;
    const std::vector<Ref<Plot>>& plots = plotGroups[groupIndex].plots;
    return plotIndex >= 0 && plotIndex < std::ssize(plots) ? plots[plotIndex].Get() : nullptr;
}

// A plot under rubble is not active because its group's node is switched off, so no separate test
// for rubble is needed.
std::vector<Plot*> BuildingsManager::GetFreePlots() const
{
    return PlotsWhere([](const Plot& plot) { return plot.IsActive(); });
}

// Goes by the burn mark alone and does not ask whether the plot is active.
std::vector<Plot*> BuildingsManager::GetBurntPlots() const
{
    return PlotsWhere([](const Plot& plot) { return plot.IsBurnt; });
}

// Skips the empty slots of plots that have been built on. The result runs group by group, in slot
// order.
std::vector<Plot*> BuildingsManager::PlotsWhere(bool (*test)(const Plot&)) const
{
    std::vector<Plot*> found;
    for (const PlotGroup& group : plotGroups)
        for (Plot* plot : group.plots)
            if (plot && test(*plot))
                found.push_back(plot);
    return found;
}

Building* BuildingsManager::GetBuildingFromPlotValues(int groupIndex, int index) const
{
    return FindOnPlot(GetBuildingsExcludingBase(), "Building", groupIndex, index);
}

// The loop only logs the towers it passes, up to the match; the answer comes from the search after
// it.
Tower* BuildingsManager::GetTowerFromPlotValues(int groupIndex, int index) const
{
    Log::Info("Finding tower within number of towers: {}", towers.size());
    for (const Tower* tower : towers) {
        Log::Info("Tower index: {}, Given index: {}", tower->plotReplacedIndex, index);
        if (StandsOn(*tower, groupIndex, index))
            break;
    }
    return FindOnPlot(towers, "Tower", groupIndex, index);
}

Farm* BuildingsManager::GetFarmFromPlotValues(int groupIndex, int index) const
{
    return FindOnPlot(farms, "Farm", groupIndex, index);
}

Mine* BuildingsManager::GetMineFromPlotValues(int groupIndex, int index) const
{
    return FindOnPlot(mines, "mine", groupIndex, index);
}

Forge* BuildingsManager::GetForgeFromPlotValues(int groupIndex, int index) const
{
    return FindOnPlot(forges, "forge", groupIndex, index);
}

Rubble* BuildingsManager::GetRubbleFromID(int id) const
{
    return FirstWhere(rubbles, [id](const Rubble* heap) { return heap->id == id; });
}

JobLocation* BuildingsManager::GetFarmerJobLocation() const
{
    return FirstWithVacancy(farms);
}

JobLocation* BuildingsManager::GetBlacksmithJobLocation() const
{
    return FirstWithVacancy(forges);
}

JobLocation* BuildingsManager::GetMinerJobLocation() const
{
    return FirstWithVacancy(mines);
}

JobLocation* BuildingsManager::GetDiggerJobLocation() const
{
    return FirstWithVacancy(rubbles);
}

// Unbuilt sections, at level 0, are left out. The list is reversed so that of equally needy
// sections the last one wins: 0, 30, 30 gives the third.
JobLocation* BuildingsManager::GetMostDamagedWall() const
{
    const auto needsRepair = [](const Wall* wall) { return wall->level > 0 && wall->GetRepairRequired() > 0; };
    return BestWhere(Reversed(walls), needsRepair, &Wall::GetRepairRequired);
}

// This is more than a query: the sniper is assigned before the post is returned. Walls are
// considered only when no tower has room.
SnipingLocation* BuildingsManager::GetSniperJobLocation(Sniper& sniper) const
{
    // The count is negated because BestWhere looks for the highest score: towers with 2, 0 and 1
    // snipers score -2, 0 and -1, so the empty one wins.
    const auto emptiness = [](const Tower* tower) { return -tower->GetCurrentSniperCount(); };
    SnipingLocation* post = BestWhere(towers, &Tower::HasSniperVacancy, emptiness);
    if (!post)
        post = BestWhere(walls, &Wall::HasSniperVacancy, &Wall::GetSniperCapacity);
    if (post)
        post->AssignSniper(&sniper);
    return post;
}

// The main base is first in the list, so its beds fill before those of the houses.
SleepLocation* BuildingsManager::GetSleepLocation() const
{
    SleepLocation* place = FirstWhere(sleepLocations, &SleepLocation::HasVacancy);
    if (!place)
        Log::Info("Cannot get sleep location as there aren't any");
    return place;
}

// The index holds only while the list stays as it is: removing a house moves each later one down
// by one.
int BuildingsManager::GetSleepLocationIndex(const SleepLocation* sleepLocation) const
{
    if (const auto match = std::ranges::find(sleepLocations, sleepLocation); match != sleepLocations.end())
        return static_cast<int>(match - sleepLocations.begin());
    Log::Exception("Sleep location is not in the array");
    return -1;
}

// A negative index is accepted quietly, since -1 is what GetSleepLocationIndex gives for no place.
// One past the end is reported.
SleepLocation* BuildingsManager::GetSleepLocationFromIndex(int sleepLocationIndex) const
{
    if (sleepLocationIndex < 0)
        return nullptr;
    if (sleepLocationIndex < std::ssize(sleepLocations))
        return sleepLocations[sleepLocationIndex];
    Log::Exception("Sleep location index is out of bounds");
    return nullptr;
}

void BuildingsManager::AddBuiltWall(Wall& wall)
{
    ListTools::AddOnce(builtWalls, &wall);
}

// Tests all sections, so one that is not built yet still holds the achievement back.
void BuildingsManager::CheckMaxLevelWalls() const
{
    if (std::ranges::all_of(walls, &Wall::IsMaxLevel))
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_fortified);
}

Wall* BuildingsManager::GetWall(WallLocation wallLocation) const
{
    return FirstWhere(walls, [=](const Wall* wall) { return wall->wallLocation == wallLocation; });
}

Wall* BuildingsManager::GetWallFromID(int id) const
{
    return FirstWhere(builtWalls, [id](const Wall* wall) { return wall->id == id; });
}

// Looks along the line from the zombie to the origin and considers the first hit alone. If another
// building stands in front, the result is null even with a wall behind it, and `attackPos` is set
// to the origin.
Wall* BuildingsManager::GetNearestWallToAttack(Zombie& zombie, Vec2& attackPos) const
{
    const auto hits = engine::Collider::Along(zombie.WorldPosition(), {0, 0}, CollisionLayer::BUILDINGS);
    Wall* wall = hits.empty() ? nullptr : dynamic_cast<Wall*>(hits.front().collider->Parent());
    attackPos = wall ? wall->GetAttackPositionAlongWall(zombie) : Vec2{0, 0};
    return wall;
}

// Negating the target makes the lowest one score best, and the reversed list gives ties to the
// section built last: targets 2, 1, 1 raise the third. Without a built section nothing happens.
void BuildingsManager::IncrementKFTargetOfLowestKFWall()
{
    const auto isAny = [](const Wall*) { return true; };
    const auto lack = [](const Wall* wall) { return -wall->knifeFighterTarget; };
    if (Wall* wall = BestWhere(Reversed(builtWalls), isAny, lack))
        IncrementKnifeFighterTarget(*wall);
}

// Tests for a free knife fighter before changing anything, so that the total and the section's
// target rise together or not at all.
void BuildingsManager::IncrementKnifeFighterTarget(Wall& wall)
{
    if (!AnyKnifeFighterUnattached())
        return Log::Warning(
            "Attempted to increment knifer target but there are no unattached knife fighters remaining");
    // The total must come before the attaching, because it tests for an unattached knife fighter
    // again. With just one left, attaching him first would make it refuse.
    IncrementKnifeFighterTargetAggregate();
    wall.IncrementKnifeFighterTarget();
    wall.AttachRandomUnattachedKnifeFighter();
}

// Takes one off the total and off the section's target, then detaches a fighter chosen at random
// to match.
void BuildingsManager::DecrementKnifeFighterTarget(Wall& wall)
{
    DecrementKnifeFighterTargetAggregate();
    wall.DecrementKnifeFighterTarget();
    wall.DetachRandomKnifeFighter();
}

// Changes the total alone, not the target of any section.
void BuildingsManager::IncrementKnifeFighterTargetAggregate()
{
    if (AnyKnifeFighterUnattached())
        ++aggregateKniferTarget;
    else
        Log::Warning("Could not increment KF target aggregate as there are no unattched knife fighters remaining");
}

// The total stops at zero; a further call only logs an error.
void BuildingsManager::DecrementKnifeFighterTargetAggregate()
{
    if (aggregateKniferTarget > 0)
        --aggregateKniferTarget;
    else
        Log::Error("Could not decrement KF target aggregate as it is already at zero");
}

// Compares with all knife fighters, attached or not: with five in the roster, a total of five is
// at capacity.
bool BuildingsManager::IsAggregateKniferTargetAtCapacity() const
{
    return aggregateKniferTarget == CitizenManager::Instance()->Count(Role::KnifeFighter);
}

} // namespace corvane
