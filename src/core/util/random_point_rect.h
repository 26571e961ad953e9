#pragma once

#include "core/engine_names.h"

#include <span>
#include <vector>

namespace corvane {

namespace Utilities::Random {
inline Vec2 RandVector2(float xMin, float xMax, float yMin, float yMax)
{
    return RulesRandom().PointIn({{xMin, yMin}, {xMax, yMax}});
}
} // namespace Utilities::Random

/// Rectangles around a node that hand out random points of the world, from the rules' generator. They move with
/// the node but are not scaled with it. Keep it as a member of that node.
class RandomPointRect {
public:
    explicit RandomPointRect(const Node& holder, std::vector<Rect> rectAreas = {});

    Vec2 GetRandPoint(int areaIndex) const;
    /// Each listed rectangle is as likely as another, whatever its size.
    Vec2 GetRandPointFromRandomRect(std::span<const int> includedValues) const;
    /// The top left corner in the world.
    Vec2 GetMin(int areaIndex) const;
    /// The bottom right corner in the world.
    Vec2 GetMax(int areaIndex) const;

    void SetArea(int index, const Rect& area);
    Rect GetZombieRect() const { return rectAreas.at(0); }
    void SetZombieRect(const Rect& rect) { SetArea(0, rect); }

    /// Relative to the holder.
    std::vector<Rect> rectAreas;

private:
    Rect InWorld(int areaIndex) const;

    const Node& holder;
};

} // namespace corvane
