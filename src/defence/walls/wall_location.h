#pragma once

#include <array>
#include <string_view>

namespace corvane {

/// The six sections of the wall. `LEFT` holds the gate and is always built.
enum class WallLocation { LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

/// The sections as data files name them.
inline constexpr std::array<std::string_view, 6> WALL_LOCATION_NAMES = {"LEFT",      "RIGHT",       "TOP_LEFT",
                                                                        "TOP_RIGHT", "BOTTOM_LEFT", "BOTTOM_RIGHT"};

/// Saves know a section by its WallLocation as a number.
constexpr bool IsWallId(int id)
{
    return id >= 0 && id < static_cast<int>(WALL_LOCATION_NAMES.size());
}

} // namespace corvane
