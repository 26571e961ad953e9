/*
 * Keeps rectangles relative to a node and moves them to its current place at each call, so nothing
 * has to be updated when the node moves. Reads of a bad index throw, from `at` in InWorld.
 */
#include "core/util/random_point_rect.h"

namespace corvane {

RandomPointRect::RandomPointRect(const Node& holder, std::vector<Rect> rectAreas)
    : rectAreas(std::move(rectAreas)), holder(holder)
{
}

Vec2 RandomPointRect::GetRandPoint(int areaIndex) const
{
    return RulesRandom().PointIn(InWorld(areaIndex));
}

Vec2 RandomPointRect::GetRandPointFromRandomRect(std::span<const int> includedValues) const
{
    return GetRandPoint(RulesRandom().Pick(includedValues));
}

Vec2 RandomPointRect::GetMin(int areaIndex) const
{
    const Rect area = InWorld(areaIndex);
    // The world's y grows upwards, so the top edge is `max.y`.
    return {area.min.x, area.max.y};
}

Vec2 RandomPointRect::GetMax(int areaIndex) const
{
    const Rect area = InWorld(areaIndex);
    return {area.max.x, area.min.y};
}

void RandomPointRect::SetArea(int index, const Rect& area)
{
    // A bad index is logged and changes nothing; the list never grows here.
    if (index < 0 || index >= std::ssize(rectAreas))
        Log::Error("SetArea: index out of bounds");
    else
        rectAreas[index] = area;
}

Rect RandomPointRect::InWorld(int areaIndex) const
{
    return rectAreas.at(areaIndex).Moved(holder.WorldPosition());
}

} // namespace corvane
