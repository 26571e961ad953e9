/*
 * Finds where a ray meets a box by cutting the ray down, axis by axis, to the stretch between the
 * box's edges.
 */
#include "engine/math/rect.h"

#include <algorithm>
#include <limits>

namespace corvane::engine {

std::optional<float> Rect::RayDistance(Vec2 origin, Vec2 direction) const
{
    float enters = 0;
    float leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] == 0) {
            // A ray that runs level with these edges never crosses them, and must not be divided
            // by zero below.
            if (origin[axis] < min[axis] || origin[axis] > max[axis])
                return std::nullopt;
            continue;
        }
        const float toMin = (min[axis] - origin[axis]) / direction[axis];
        const float toMax = (max[axis] - origin[axis]) / direction[axis];
        // From 0 with a step of 2, edges at 4 and 8 give 2 and 4.
        enters = std::max(enters, std::min(toMin, toMax));
        leaves = std::min(leaves, std::max(toMin, toMax));
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

} // namespace corvane::engine
