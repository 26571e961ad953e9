#include "engine/graphics/line_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/rendering/painter.h"

#include <algorithm>

namespace corvane::engine {

namespace {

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
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return toScreen(points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]); };
    // A solid core, and a pixel on either side in which it fades out.
    const float core = std::max(width * Camera::Main()->WorldTransformToScreen().Magnification() - 1, 0.0f) / 2;
    const std::array<std::pair<float, float>, 4> profile = {{{-core - 1, 0}, {-core, 1}, {core, 1}, {core + 1, 0}}};
    const auto corner = [&](int i, std::size_t across) {
        const auto [offset, opacity] = profile[across];
        return Painter::Corner{at(i) + Normal(at(i - 1), at(i + 1)) * offset, {}, colour.WithAlpha(colour.a * opacity)};
    };
    for (int i = 0; i < (closed ? count : count - 1); ++i)
        for (std::size_t band = 0; band + 1 < profile.size(); ++band)
            if (band != 1 || core > 0)
                painter.FillQuad({corner(i, band), corner(i + 1, band), corner(i + 1, band + 1), corner(i, band + 1)},
                                 additive);
}

} // namespace corvane::engine
