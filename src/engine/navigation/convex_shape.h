#pragma once

#include "engine/math/rect.h"

#include <vector>

namespace corvane::engine {

/// A convex piece of ground that cannot be walked over. Its outline counts as outside.
class ConvexShape {
public:
    /// At least three corners, anticlockwise.
    explicit ConvexShape(std::vector<Vec2> outline);

    bool Contains(Vec2 point) const { return Blocks(point, point); }
    bool Blocks(Vec2 from, Vec2 to) const;
    /// The points at which a walker turns: `clearance` beyond each corner.
    std::vector<Vec2> TurningPoints(float clearance) const;

private:
    std::vector<Vec2> corners;
    /// Of the side from each corner to the next, pointing out.
    std::vector<Vec2> normals;
    Rect bounds;
};

} // namespace corvane::engine
