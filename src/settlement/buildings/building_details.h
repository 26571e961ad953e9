#pragma once

#include "core/engine_names.h"

#include <vector>

namespace corvane {

struct BaseDetails {
    void Properties(Archive& archive);

    Vec2 sleepPosition{};
    Vec2 campfirePosition{};
};

struct HouseDetails {
    void Properties(Archive& archive);

    /// Two for level 1, three for level 2 and one for all above.
    std::vector<Rect> bedAreas;
};

struct FarmDetails {
    void Properties(Archive& archive);

    /// One for the small levels and two for the large ones.
    std::vector<Rect> fieldAreas;
};

struct ForgeDetails {
    void Properties(Archive& archive);

    /// The middle of its front, from which the working points of a small forge are measured.
    Vec2 frontPosition{};
    /// Where the blacksmiths of a large forge stand.
    Rect yardArea;
};

struct MineDetails {
    void Properties(Archive& archive);

    /// For each time a miner comes up.
    int stoneYield = 0;
    Vec2 entryPosition{};
    Vec2 insidePosition{};
    /// Takes the place of `insidePosition` at level 2.
    Vec2 insidePosition2{};
    Vec2 outsidePosition{};
};

/// What only one kind of building needs to know, mostly where its people stand: assets/data/building_details.json.
/// Points and areas are relative to the building, in world units.
struct BuildingDetails {
    static const BuildingDetails& Get();
    void Properties(Archive& archive);

    BaseDetails base;
    HouseDetails house;
    FarmDetails farm;
    ForgeDetails forge;
    MineDetails mine;
};

} // namespace corvane
