#include "world/scenery/ground.h"

#include "core/constants/layers.h"
#include "engine/graphics/rendering/painter.h"
#include "world/map/map_data.h"
#include "world/scenery/land_look.h"
#include "world/scenery/scenery_data.h"
#include "world/scenery/terrain.h"

namespace corvane {

namespace {

constexpr float CELL_SIZE = 0.3f;
/// The depths over which the meadow gives way to grass, and the grass to the forest's floor.
constexpr float MEADOW_ENDS_FROM = -1.7f;
constexpr float MEADOW_ENDS_AT = -0.45f;
constexpr float FOREST_BEGINS_FROM = -0.5f;
constexpr float FOREST_BEGINS_AT = 0.35f;
/// In pixels. A narrower mark would only be a speck.
constexpr float SMALLEST_MARK = 6;
/// Pixels to a world unit. From further off, thousands of marks are in view, and one kept picture stands in for them.
constexpr float DISTANT_RESOLUTION = 105;

std::uint64_t editionsSoFar = 0;

} // namespace

Ground::Ground(const Terrain& terrain, const LandLook& look) : look(look)
{
    // Below whatever else is put on the lowest layer.
    layer = Layer::DEFAULT - 1;
    isScenery = true;
    const Rect land = MapData::Get().gameView.Grown(CELL_SIZE);
    const auto knot = [&](int column, int row) {
        const Vec2 point = land.min + Vec2(column, row) * CELL_SIZE;
        const float depth = terrain.DepthAt(point);
        return Knot{point, 1 - glm::smoothstep(MEADOW_ENDS_FROM, MEADOW_ENDS_AT, depth),
                    glm::smoothstep(FOREST_BEGINS_FROM, FOREST_BEGINS_AT, depth)};
    };
    const glm::ivec2 count(glm::ceil(land.Size() / CELL_SIZE));
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x; ++x)
            cells.push_back({knot(x, y), knot(x + 1, y), knot(x + 1, y + 1), knot(x, y + 1)});
}

void Ground::Lay(const SeasonalArt& art, const GroundColour* tint, const engine::Transform& toWorld)
{
    marks.push_back({&art, tint, toWorld, toWorld(art.bounds)});
}

void Ground::Draw(engine::Painter& painter, const engine::Transform& toScreen) const
{
    const auto paint = [&](const engine::Transform& transform, const Rect& area) {
        DrawBareGround(painter, transform, area);
        DrawMarks(painter, transform, area);
    };
    // A picture of a ground whose colours are changing would be out of date before it was used twice.
    const bool isChanging = std::exchange(lookLastDrawn, look) != look;
    if (isChanging)
        edition = ++editionsSoFar;
    const Rect land = MapData::Get().gameView.Grown(CELL_SIZE);
    if (isChanging || toScreen.Magnification() > DISTANT_RESOLUTION)
        paint(toScreen, toScreen.Inverse()(painter.Area()));
    else
        painter.DrawKept(edition, land, DISTANT_RESOLUTION, toScreen,
                         [&](const auto& transform) { paint(transform, land); });
}

std::optional<Rect> Ground::OpaqueBounds() const
{
    // Whether kept or not, the bare ground covers every cell of the land.
    return MapData::Get().gameView.Grown(CELL_SIZE);
}

void Ground::DrawBareGround(engine::Painter& painter, const engine::Transform& toScreen, const Rect& view) const
{
    const auto& colours = SceneryData::Get().colours;
    const Colour meadow = colours.at("meadow").In(look);
    const Colour grass = colours.at("grass").In(look);
    const Colour forestFloor = colours.at("forestFloor").In(look);
    const auto corner = [&](const Knot& knot) {
        return engine::Painter::Corner{
            toScreen(knot.position), {}, Lerp(Lerp(grass, meadow, knot.meadow), forestFloor, knot.forest)};
    };
    for (const auto& [a, b, c, d] : cells)
        if (view.Overlaps({a.position, c.position}))
            painter.CoverQuad({corner(a), corner(b), corner(c), corner(d)});
}

void Ground::DrawMarks(engine::Painter& painter, const engine::Transform& toScreen, const Rect& view) const
{
    const float smallest = SMALLEST_MARK / toScreen.Magnification();
    for (const Mark& mark : marks)
        if (mark.bounds.Overlaps(view) && mark.bounds.Width() + mark.bounds.Height() >= smallest)
            mark.art->Draw(painter, toScreen * mark.toWorld, mark.tint ? mark.tint->In(look) : Colour(), look.season);
}

} // namespace corvane
