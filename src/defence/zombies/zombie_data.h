#pragma once

#include "core/engine_names.h"
#include "defence/walls/wall_location.h"

#include <array>
#include <vector>

namespace corvane {

/// Where the zombies of an ordinary night roam outside one wall section.
struct ZombiePoolProperties {
    void Properties(Archive& archive);

    WallLocation wallLocation = WallLocation::LEFT;
    Rect area;
};

/// A way that a horde may take, in either direction, from a point on one line towards a point on the other.
struct HordePath {
    void Properties(Archive& archive);

    /// Its position among the paths.
    int id = 0;
    /// It is only chosen when all of these are built.
    std::vector<WallLocation> requiredWalls;
    std::array<Vec2, 2> lineOfStartPoints{};
    std::array<Vec2, 2> lineOfEndPoints{};
};

/// assets/data/zombies.json: where the zombies come from, and how many at each difficulty.
struct ZombieData {
    static const ZombieData& Get();
    void Properties(Archive& archive);

    std::vector<ZombiePoolProperties> zombiePools;
    std::vector<HordePath> definedHordePaths;
    /// For a whole horde.
    Curve hordeZombieCountByDifficulty;
    Curve hordeBigZombieCountByDifficulty;
    /// For one hour of an ordinary night, over all pools together.
    Curve hourlyZombieCountByDifficulty;
    Curve hourlyBigZombieCountByDifficulty;
};

} // namespace corvane
