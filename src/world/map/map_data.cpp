/*
 * Loads the map once, checks it and answers questions about it. Properties names each stored field
 * and then tests the rules that other code leans on, such as heap ids that exist and plot groups
 * within range. AreHeaps serves both these checks and HasRubble.
 */
#include "world/map/map_data.h"

#include "engine/data/archive.h"

#include <algorithm>

namespace corvane {

void RubbleData::Properties(Archive& archive)
{
    archive("id", id);
    archive("position", position);
    archive("woodCost", woodCost);
    archive("clearingRequired", clearingRequired);
    archive("accessableRubbleAfterClearing", accessableRubbleAfterClearing);
    archive("plotGroup", plotGroup);
    archive.Named("associatedWall", associatedWall, WALL_LOCATION_NAMES);
    archive("summerSprite", summerSprite);
    archive("winterSprite", winterSprite);
    archive("footprint", footprint);
    archive("digArea", digArea);
    archive.Require(woodCost >= 0, "woodCost", "must not be negative");
    archive.Require(clearingRequired > 0, "clearingRequired", "must be above 0");
}

const MapData& MapData::Get()
{
    // Loaded on the first call and shared from then on, so references into it, such as the list of
    // neighbours that Rubble keeps, stay valid while the game runs.
    static const auto map = engine::LoadData<MapData>("map.json");
    return map;
}

void MapData::Properties(Archive& archive)
{
    archive("gameView", gameView);
    archive("startFraming", startFraming);
    archive("gatherArea", gatherArea);
    archive("basePosition", basePosition);
    archive("gatePos", gatePos);
    archive("mainBasePos", mainBasePos);
    archive("hiddenFind", hiddenFind);
    archive("plotGroups", plotGroups);
    archive("rubbles", rubbles);
    archive("firstRubbles", firstRubbles);
    archive("wallBounds", wallBounds);
    archive("forestAreas", forestAreas);
    archive.Require(forestAreas.size() == 3, "forestAreas", "must have 3 entries");
    // Has to come after rubbles is read, because AreHeaps searches that list.
    archive.Require(AreHeaps(firstRubbles), "firstRubbles", "names a heap that does not exist");
    for (const RubbleData& heap : rubbles) {
        // With 5 plot groups, 1 to 4 pass. Group 0 is refused because it is free from the start,
        // and Scenery uses the number as an index.
        archive.Require(heap.plotGroup > 0 && heap.plotGroup < std::ssize(plotGroups), "rubbles",
                        "must each cover a plot group other than the first");
        archive.Require(AreHeaps(heap.accessableRubbleAfterClearing), "rubbles", "names a heap that does not exist");
    }
}

bool MapData::HasPlot(int groupIndex, int index) const
{
    // The group is tested before the index, since plotGroups[groupIndex] may only be read once it
    // is known to exist.
    return groupIndex >= 0 && groupIndex < std::ssize(plotGroups) && index >= 0 &&
           index < std::ssize(plotGroups[groupIndex]);
}

std::size_t MapData::PlotCount() const
{
    std::size_t count = 0;
    for (const std::vector<Vec2>& group : plotGroups)
        count += group.size();
    return count;
}

bool MapData::AreHeaps(const std::vector<int>& ids) const
{
    // Exactly one match is asked for, so an id shared by two heaps fails just like an unknown one.
    // An empty list passes.
    return std::ranges::all_of(ids, [this](int id) { return std::ranges::count(rubbles, id, &RubbleData::id) == 1; });
}

} // namespace corvane
