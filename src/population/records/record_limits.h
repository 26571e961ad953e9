#pragma once

#include "engine/data/archive.h"

/// What no game comes near. A record beyond it is damaged, and would overflow a sum or a walk.
namespace corvane::RecordLimits {

inline constexpr float FARTHEST = 1000;
inline constexpr int LARGEST_COUNT = 100'000'000;

/// Transfers one coordinate of a place in the world.
inline void Coordinate(engine::Archive& archive, std::string_view property, float& value)
{
    archive.Within(property, value, -FARTHEST, FARTHEST, "is no place in the world");
}

/// Transfers a number of things, from none to `most`.
inline void Count(engine::Archive& archive, std::string_view property, int& value, int most = LARGEST_COUNT)
{
    archive.Within(property, value, 0, most, "must not be negative", "is too large");
}

} // namespace corvane::RecordLimits
