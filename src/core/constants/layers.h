#pragma once

#include <array>
#include <string_view>

namespace corvane {

/// The drawing layers, from the bottom up. The values leave room for things that lie in between.
namespace Layer {
/// The ground itself.
inline constexpr int DEFAULT = 0;
/// What lies flat on it: plots and fields.
inline constexpr int GROUND_BUILDINGS = 10;
/// Everything that stands, sorted by y among itself: people, zombies, houses, walls, trees.
inline constexpr int GROUND_CHARACTERS = 20;
inline constexpr int ROOF_BUILDINGS = 30;
inline constexpr int ROOF_CHARACTERS = 40;
inline constexpr int HIGH_ROOF_BUILDINGS = 50;
/// Weather, and above it bars and popups.
inline constexpr int ENVIRONMENT = 60;

/// The layers as data files name them.
inline constexpr std::array<std::string_view, 7> NAMES = {"Default",       "GroundBuildings", "GroundCharacters",
                                                          "RoofBuildings", "RoofCharacters",  "HighRoofBuildings",
                                                          "Environment"};

/// The layer of an entry of NAMES.
constexpr int AtIndex(int index)
{
    return index * GROUND_BUILDINGS;
}
} // namespace Layer

/// What a collider is there for.
namespace CollisionLayer {
inline constexpr int TAPS = 0;
/// Buildings and wall sections, for lightning and for zombies looking for a wall.
inline constexpr int BUILDINGS = 1;
} // namespace CollisionLayer

} // namespace corvane
