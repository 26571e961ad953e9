#include "defence/walls/wall_section.h"

#include "defence/walls/wall_data.h"
#include "world/map/map_data.h"

namespace corvane {

namespace {

// The size of the pieces as they are drawn, in world units from the middle line.
constexpr float HALF_WIDTH = 0.06f;
constexpr float FOOT_DEPTH = 0.025f;
constexpr float HEIGHT = 0.11f;
constexpr float WALKWAY_HEIGHT = 0.075f;
/// A ladder stands in front of a top section, beside a side and behind a bottom section.
constexpr float LADDER_IN_FRONT = 0.045f;
constexpr float LADDER_BESIDE_OR_BEHIND = 0.1f;

WallSection Side(float x, float top, float bottom, float outward)
{
    return {.bounds = {{x - HALF_WIDTH, bottom + HEIGHT}, {x + HALF_WIDTH, top - FOOT_DEPTH}},
            .start = {x, top},
            .end = {x, bottom},
            .outward = {outward, 0}};
}

/// Its bounds take in the corner, so that nothing slips through between it and the side.
WallSection Across(float y, float corner, float middle, float outward)
{
    const float outerEnd = corner + std::copysign(HALF_WIDTH, corner - middle);
    return {.bounds = {{std::min(outerEnd, middle), y - FOOT_DEPTH}, {std::max(outerEnd, middle), y + HEIGHT}},
            .start = {std::min(corner, middle), y},
            .end = {std::max(corner, middle), y},
            .outward = {0, outward}};
}

} // namespace

WallSection WallSection::At(WallLocation location)
{
    using enum WallLocation;
    const MapData& map = MapData::Get();
    const float left = map.WallBounds(LEFT).Centre().x;
    const float right = map.WallBounds(RIGHT).Centre().x;
    const float top = map.WallBounds(TOP_LEFT).Centre().y;
    const float bottom = map.WallBounds(BOTTOM_LEFT).Centre().y;
    const float middle = map.WallBounds(TOP_LEFT).max.x;
    const std::array sections = {Side(left, top, bottom, -1),      Side(right, top, bottom, 1),
                                 Across(top, left, middle, 1),     Across(top, right, middle, 1),
                                 Across(bottom, left, middle, -1), Across(bottom, right, middle, -1)};
    return sections.at(static_cast<std::size_t>(location));
}

Vec2 WallSection::OffOuterFace(Vec2 point, float distance) const
{
    const Vec2 line = bounds.Centre() + outward * (bounds.Extents() + distance);
    return IsSide() ? Vec2(line.x, point.y) : Vec2(point.x, line.y);
}

Vec2 WallSection::LadderFoot(int post) const
{
    return PointAt(WallData::Get().sniperPosts.at(post)) -
           outward * (outward.y > 0 ? LADDER_IN_FRONT : LADDER_BESIDE_OR_BEHIND);
}

Vec2 WallSection::FiringSpot(int post) const
{
    return PointAt(WallData::Get().sniperPosts.at(post)) + Vec2(0, WALKWAY_HEIGHT);
}

} // namespace corvane
