/*
 * Tests straight ways against a convex outline and offers points for getting round it. The
 * constructor works out the surrounding box and one outward normal per side, and the other methods
 * rely on normals and corners sharing an index.
 */
#include "engine/navigation/convex_shape.h"

#include <algorithm>

namespace corvane::engine {

ConvexShape::ConvexShape(std::vector<Vec2> outline) : corners(std::move(outline)), bounds{corners.at(0), corners.at(0)}
{
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 side = corners[(i + 1) % corners.size()] - corners[i];
        // In an anticlockwise outline the side (1, 0) gets the normal (0, -1). Equal neighbouring
        // corners would leave no direction to normalise.
        normals.push_back(glm::normalize(Vec2{side.y, -side.x}));
        bounds = bounds.Including({corners[i], corners[i]});
    }
}

bool ConvexShape::Blocks(Vec2 from, Vec2 to) const
{
    if (!bounds.Overlaps({glm::min(from, to), glm::max(from, to)}))
        return false;
    // Each side cuts off the part of the way that lies beyond it. What remains is inside.
    float enter = 0;
    float leave = 1;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float fromBeyond = glm::dot(from - corners[i], normals[i]);
        const float toBeyond = glm::dot(to - corners[i], normals[i]);
        // Lying on the line counts as beyond, so a way along a side is free.
        if (fromBeyond >= 0 && toBeyond >= 0)
            return false;
        if (fromBeyond >= 0)
            enter = std::max(enter, fromBeyond / (fromBeyond - toBeyond));
        else if (toBeyond >= 0)
            leave = std::min(leave, fromBeyond / (fromBeyond - toBeyond));
    }
    return enter < leave;
}

std::vector<Vec2> ConvexShape::TurningPoints(float clearance) const
{
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 previousNormal = normals[(i + corners.size() - 1) % corners.size()];
        // The distance is measured from the corner; from the sides of a right angle it is about
        // 0.7 of that.
        points.push_back(corners[i] + glm::normalize(previousNormal + normals[i]) * clearance);
    }
    return points;
}

} // namespace corvane::engine
