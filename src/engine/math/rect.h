#pragma once

#include "engine/math/vec2.h"

#include <optional>

namespace corvane::engine {

/// An axis-aligned box. Its border counts as inside.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Centre() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    Vec2 Extents() const { return Size() / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const
    {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    Vec2 ClosestPoint(Vec2 point) const { return glm::clamp(point, min, max); }

    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    Rect Grown(float by) const { return {min - by, max + by}; }
    Rect Including(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// How many times `direction` leads from `origin` to the box: 0 from inside, nothing for a miss.
    std::optional<float> RayDistance(Vec2 origin, Vec2 direction) const;

    bool operator==(const Rect&) const = default;
};

} // namespace corvane::engine
