#include "engine/graphics/line_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/rendering/painter.h"

#include <algorithm>

namespace corvane::engine {

namespace {

/// In pixels. A core that is narrower than twice this is not told from its soft edges.
constexpr float HAIRLINE = 0.5f;

/// The corners that keep the line within half a pixel of all of them: a smooth curve of many points needs few.
std::vector<Vec2> WithinHalfAPixel(const std::vector<Vec2>& corners)
{
    constexpr float SLACK = 0.5f;
    if (corners.size() < 3)
        return corners;
    const auto distance = [](Vec2 point, Vec2 from, Vec2 to) {
        const Vec2 side = to - from;
        const float squared = glm::dot(side, side);
        const float along = squared > 0 ? std::clamp(glm::dot(point - from, side) / squared, 0.0f, 1.0f) : 0;
        return glm::distance(point, from + side * along);
    };
    std::vector<Vec2> kept{corners.front()};
    std::size_t from = 0;
    for (std::size_t to = 2; to < corners.size(); ++to) {
        for (std::size_t between = from + 1; between < to; ++between)
            if (distance(corners[between], corners[from], corners[to]) > SLACK) {
                from = to - 1;
                kept.push_back(corners[from]);
                break;
            }
    }
    kept.push_back(corners.back());
    return kept;
}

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
    return isRing ? corners : WithinHalfAPixel(corners);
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

std::vector<LineRenderer::Corner> LineRenderer::Shaded(const std::vector<Vec2>& path) const
{
    std::vector<Corner> corners;
    if (gradient.keys.empty() || path.size() < 2) {
        for (const Vec2 point : path)
            corners.push_back({point, colour});
        return corners;
    }
    // A key that falls within a side gets a corner of its own, or a line of two points could show no more than its
    // ends.
    const std::size_t sides = closed ? path.size() : path.size() - 1;
    std::vector<float> along{0};
    for (std::size_t i = 0; i < sides; ++i)
        along.push_back(along.back() + glm::distance(path[i], path[(i + 1) % path.size()]));
    const float length = along.back() > 0 ? along.back() : 1;
    const auto at = [&](Vec2 point, float share) { corners.push_back({point, colour * gradient.Evaluate(share)}); };
    for (std::size_t i = 0; i < sides; ++i) {
        const float from = along[i] / length;
        const float to = along[i + 1] / length;
        at(path[i], from);
        for (const Gradient::Key& key : gradient.keys)
            if (key.time > from && key.time < to)
                at(Lerp(path[i], path[(i + 1) % path.size()], (key.time - from) / (to - from)), key.time);
    }
    at(closed ? path.front() : path.back(), 1);
    return corners;
}

void LineRenderer::Draw(Painter& painter, const Transform& toScreen) const
{
    const std::vector<Corner> path = Shaded(VisibleCorners(points, toScreen, closed));
    // A closed line's corners end where they began, so that its last side can take a colour of its own.
    const int count = static_cast<int>(path.size());
    const bool wraps = closed && gradient.keys.empty();
    const auto at = [&](int i) { return path[wraps ? (i + count) % count : std::clamp(i, 0, count - 1)].point; };
    const auto tint = [&](int i) { return path[wraps ? i % count : i].colour; };
    // A solid core, and a pixel on either side in which it fades out.
    const float core = std::max(width * Camera::Main()->WorldTransformToScreen().Magnification() - 1, 0.0f) / 2;
    for (int i = 0; i < (wraps ? count : count - 1); ++i) {
        const Vec2 fromSide = Normal(at(i - 1), at(i + 1));
        const Vec2 toSide = Normal(at(i), at(i + 2));
        const Colour fromColour = tint(i);
        const Colour toColour = tint(i + 1);
        const auto band = [&](float inner, float innerAlpha, float outer, float outerAlpha) {
            return std::array<Painter::Corner, 4>{
                {{at(i) + fromSide * inner, {}, fromColour.WithAlpha(fromColour.a * innerAlpha)},
                 {at(i + 1) + toSide * inner, {}, toColour.WithAlpha(toColour.a * innerAlpha)},
                 {at(i + 1) + toSide * outer, {}, toColour.WithAlpha(toColour.a * outerAlpha)},
                 {at(i) + fromSide * outer, {}, fromColour.WithAlpha(fromColour.a * outerAlpha)}}};
        };
        if (core < HAIRLINE) {
            painter.FillSoftQuad(band(-2 * core - 1, 1, 2 * core + 1, 1), additive);
            continue;
        }
        painter.FillQuad(band(-core - 1, 0, -core, 1), additive);
        painter.FillQuad(band(-core, 1, core, 1), additive);
        painter.FillQuad(band(core, 1, core + 1, 0), additive);
    }
}

} // namespace corvane::engine
