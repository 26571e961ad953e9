#include "engine/graphics/line_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/rendering/painter.h"

#include <algorithm>

namespace corvane::engine {

namespace {

/// In pixels. A core that is narrower than twice this is not told from its soft edges.
constexpr float HAIRLINE = 0.5f;

/// The points on the screen. A ring needs only so many that its sides stay within half a pixel of the curve.
std::vector<Vec2> VisibleCorners(const std::vector<Vec2>& points, const Transform& toScreen, bool isRing)
{
    constexpr std::size_t FEWEST_SIDES = 12;
    std::size_t count = points.size();
    if (isRing && count > FEWEST_SIDES) {
        const float radius = glm::distance(toScreen(points[0]), toScreen(points[count / 2])) / 2;
        count =
            std::clamp(static_cast<std::size_t>(std::numbers::pi_v<float> * std::sqrt(radius)), FEWEST_SIDES, count);
    }
    std::vector<Vec2> corners(count);
    for (std::size_t i = 0; i < count; ++i)
        corners[i] = toScreen(points[i * points.size() / count]);
    return corners;
}

Vec2 Normal(Vec2 from, Vec2 to)
{
    return from == to ? Vec2() : glm::normalize(Vec2(from.y - to.y, to.x - from.x));
}

} // namespace

void LineRenderer::SetCircle(float radius)
{
    static const auto UNIT_CIRCLE = [] {
        std::array<Vec2, 64> circle{};
        for (std::size_t i = 0; i < circle.size(); ++i)
            circle[i] = Transform::Of({}, {1, 1}, 360.0f * static_cast<float>(i) / circle.size()).xAxis;
        return circle;
    }();
    points.assign(UNIT_CIRCLE.begin(), UNIT_CIRCLE.end());
    for (Vec2& point : points)
        point *= radius;
    closed = true;
}

void LineRenderer::Draw(Painter& painter, const Transform& toScreen) const
{
    const std::vector<Vec2> path = VisibleCorners(points, toScreen, closed);
    const int count = static_cast<int>(path.size());
    const auto at = [&](int i) { return path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // A solid core, and a pixel on either side in which it fades out.
    const float core = std::max(width * Camera::Main()->WorldTransformToScreen().Magnification() - 1, 0.0f) / 2;
    const Colour clear = colour.WithAlpha(0);
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec2 fromSide = Normal(at(i - 1), at(i + 1));
        const Vec2 toSide = Normal(at(i), at(i + 2));
        const auto band = [&](float inner, Colour innerColour, float outer, Colour outerColour) {
            return std::array<Painter::Corner, 4>{{{at(i) + fromSide * inner, {}, innerColour},
                                                   {at(i + 1) + toSide * inner, {}, innerColour},
                                                   {at(i + 1) + toSide * outer, {}, outerColour},
                                                   {at(i) + fromSide * outer, {}, outerColour}}};
        };
        if (core < HAIRLINE) {
            painter.FillSoftQuad(band(-2 * core - 1, colour, 2 * core + 1, colour), additive);
            continue;
        }
        painter.FillQuad(band(-core - 1, clear, -core, colour), additive);
        painter.FillQuad(band(-core, colour, core, colour), additive);
        painter.FillQuad(band(core, colour, core + 1, clear), additive);
    }
}

} // namespace corvane::engine
