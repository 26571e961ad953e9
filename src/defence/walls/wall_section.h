#pragma once

#include "core/engine_names.h"
#include "defence/walls/wall_location.h"

namespace corvane {

/// The ground that a wall section stands on, in the world. The two sides run along the screen from top to bottom,
/// and the other four across it from left to right.
struct WallSection {
    /// From the map.
    static WallSection At(WallLocation location);

    bool IsSide() const { return outward.x != 0; }
    /// The point of its middle line at this share of the way.
    Vec2 PointAt(float share) const { return Lerp(start, end, share); }
    /// The point that is level with `point` and so far outside its outer face; negative is towards the inside.
    Vec2 OffOuterFace(Vec2 point, float distance) const;
    Vec2 LadderFoot(int post) const;
    Vec2 FiringSpot(int post) const;

    Rect bounds;
    /// The middles of the piers at its two ends.
    Vec2 start{};
    Vec2 end{};
    /// One unit away from the settlement.
    Vec2 outward{};
};

} // namespace corvane
