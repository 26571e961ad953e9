/*
 * Reads the zombie pools, the horde paths and the count curves from zombies.json and checks the
 * rules that the rest of the night relies on. Each Properties method hands the fields of its type
 * to the archive by name, and the Require calls then test what was read. ZombieData::Get loads the
 * file on its first call and returns that same object from then on.
 */
#include "defence/zombies/zombie_data.h"

#include "core/util/list_tools.h"
#include "engine/data/archive.h"

#include <algorithm>

namespace corvane {

namespace {

/// A wall section under its name, so that a list of them can be read.
struct NamedLocation {
    WallLocation location = WallLocation::LEFT;
};

void Transfer(Archive& archive, NamedLocation& value)
{
    value.location =
        static_cast<WallLocation>(archive.Choice(static_cast<std::size_t>(value.location), WALL_LOCATION_NAMES));
}

// A path that requires no wall counts as well, since all_of is true for an empty list.
bool IsOpenFromTheStart(const HordePath& path)
{
    return std::ranges::all_of(path.requiredWalls, [](WallLocation wall) { return wall == WallLocation::LEFT; });
}

} // namespace

void ZombiePoolProperties::Properties(Archive& archive)
{
    archive.Named("wallLocation", wallLocation, WALL_LOCATION_NAMES);
    archive("area", area);
}

void HordePath::Properties(Archive& archive)
{
    // Walls pass through this list of wrappers because Transfer works on NamedLocation. They are
    // then appended to requiredWalls, which is not cleared, so a path has to be fresh when it is
    // read.
    std::vector<NamedLocation> walls;
    archive("id", id);
    archive("requiredWalls", walls);
    archive("lineOfStartPoints", lineOfStartPoints);
    archive("lineOfEndPoints", lineOfEndPoints);
    for (const NamedLocation& wall : walls)
        requiredWalls.push_back(wall.location);
    // FrontOf normalizes the difference between the two points of a line, and a zero length has no
    // direction.
    archive.Require(lineOfStartPoints[0] != lineOfStartPoints[1], "lineOfStartPoints", "must be two different points");
    archive.Require(lineOfEndPoints[0] != lineOfEndPoints[1], "lineOfEndPoints", "must be two different points");
    archive.Require(lineOfStartPoints != lineOfEndPoints, "lineOfEndPoints", "must not be the start line");
}

const ZombieData& ZombieData::Get()
{
    static const auto data = engine::LoadData<ZombieData>("zombies.json");
    return data;
}

void ZombieData::Properties(Archive& archive)
{
    archive("zombiePools", zombiePools);
    archive("definedHordePaths", definedHordePaths);
    archive("hordeZombieCountByDifficulty", hordeZombieCountByDifficulty);
    archive("hordeBigZombieCountByDifficulty", hordeBigZombieCountByDifficulty);
    archive("hourlyZombieCountByDifficulty", hourlyZombieCountByDifficulty);
    archive("hourlyBigZombieCountByDifficulty", hourlyBigZombieCountByDifficulty);

    // GetZombiePool falls back on the first pool, so there has to be one.
    archive.Require(!zombiePools.empty(), "zombiePools", "must hold at least one pool");
    // SpawnNewHorde throws when no path is open. With such a path in the data, a built LEFT wall
    // is enough to prevent that.
    archive.Require(std::ranges::any_of(definedHordePaths, IsOpenFromTheStart), "definedHordePaths",
                    "must hold a path that requires no section but LEFT");
    // SpawnHorde uses a path's id as its index in this list.
    for (int i = 0; i < ListTools::Count(definedHordePaths); ++i)
        archive.Require(definedHordePaths[i].id == i, "definedHordePaths", "must be numbered in order from 0");
}

} // namespace corvane
