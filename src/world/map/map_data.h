#pragma once

#include "core/engine_names.h"
#include "defence/walls/wall_location.h"
#include "engine/graphics/sprite.h"

#include <vector>

namespace corvane {

/// One heap of rubble on the map.
struct RubbleData {
    void Properties(Archive& archive);

    /// What saves know it by.
    int id = 0;
    Vec2 position{};
    int woodCost = 0;
    /// Hours of one digger.
    int clearingRequired = 0;
    /// The ids of the heaps that can be cleared after this one.
    std::vector<int> accessableRubbleAfterClearing;
    /// The plots beneath it, and the wall section that it buries.
    int plotGroup = 0;
    WallLocation associatedWall = WallLocation::RIGHT;
    Sprite summerSprite;
    Sprite winterSprite;
    /// The size of the diamond that people walk around.
    Vec2 footprint{};
    /// Where diggers stand, relative to the heap.
    Rect digArea;
};

/// Where everything lies, in world units with the settlement around the origin: assets/data/map.json.
struct MapData {
    static const MapData& Get();
    void Properties(Archive& archive);

    const Rect& WallBounds(WallLocation location) const { return wallBounds.at(static_cast<std::size_t>(location)); }
    bool HasPlot(int groupIndex, int index) const;
    std::size_t PlotCount() const;
    bool HasRubble(int id) const { return AreHeaps({id}); }

    /// All that the camera may show.
    Rect gameView;
    /// What the camera shows of a settlement with no heap cleared.
    Rect startFraming;
    /// Where newcomers wait.
    Rect gatherArea;
    Vec2 basePosition{};
    /// Carriers walk straight from one to the other, so no plot lies between them.
    Vec2 gatePos{};
    Vec2 mainBasePos{};
    /// Out of the way, but not behind a tree.
    Vec2 hiddenFind{};
    /// Saves know a plot by its place in these lists. Group 0 is free from the start.
    std::vector<std::vector<Vec2>> plotGroups;
    std::vector<RubbleData> rubbles;
    /// The ids of the heaps that can be cleared from the start.
    std::vector<int> firstRubbles;
    /// The ground under each section, in the order of WallLocation.
    std::array<Rect, WALL_LOCATION_NAMES.size()> wallBounds;
    /// Two for lumberjacks and hunters, then one for scavengers.
    std::vector<Rect> forestAreas;

private:
    bool AreHeaps(const std::vector<int>& ids) const;
};

} // namespace corvane
