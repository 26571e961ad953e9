#include "engine/graphics/rendering/world_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/rendering/painter.h"
#include "engine/platform/screen.h"

#include <algorithm>

namespace corvane::engine {

namespace {

/// In world units: whatever is lower than this has only eyes or a flame to glow.
constexpr float SMALL_THING = 0.19f;
/// Pixels to a world unit. From further off, an eye is less than half a pixel.
constexpr float SMALL_GLOWS_SEEN_FROM = 90;
/// In world units, the reach of a halo beyond its sprite.
constexpr float HALO_MARGIN = 0.03f;
constexpr float POOL_ASPECT = 0.75f;

std::uint64_t RankOf(const Drawable& drawable, float y)
{
    constexpr double STEPS_PER_UNIT = 1 << 20;
    constexpr double MIDDLE = 1u << 31;
    const auto depth = static_cast<std::uint64_t>(
        std::clamp(MIDDLE - (y + drawable.sortOffset) * STEPS_PER_UNIT, 0.0, 2 * MIDDLE - 1));
    const auto layer = static_cast<std::uint64_t>(std::int64_t{drawable.layer} + (1 << 20));
    return std::uint64_t{!drawable.lit} << 63 | layer << 32 | depth;
}

void DrawAmbient(Painter& painter, const Camera& camera)
{
    constexpr int CELLS = 8;
    const auto corner = [&](int x, int y) {
        const Vec2 share = Vec2(x, y) / static_cast<float>(CELLS);
        const float outwards = glm::smoothstep(0.3f, 0.75f, glm::distance(share, Vec2(0.5f)));
        return Painter::Corner{
            share * Screen::Size(), {}, Lerp(camera.ambient, camera.ambient * camera.vignette, outwards).WithAlpha(1)};
    };
    for (int y = 0; y < CELLS; ++y)
        for (int x = 0; x < CELLS; ++x)
            painter.FillQuad({corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
}

} // namespace

void WorldRenderer::Draw(Painter& painter, const Camera& camera)
{
    Gather(camera);
    // The light map comes first, so that the driver need not finish half a screen before it can turn to it.
    const bool isShaded = camera.ambient != Colour() || camera.vignette != Colour() || camera.isOvercast;
    if (isShaded)
        DrawLightMap(painter, camera);
    DrawItems(painter, true, camera.glow);
    if (isShaded)
        painter.ApplyLightMap();
    if (camera.WorldTransformToScreen().Magnification() > SMALL_GLOWS_SEEN_FROM)
        DrawGlows(painter, Glow::OnTop, camera.glow);
    DrawItems(painter, false, 0);
}

void WorldRenderer::Gather(const Camera& camera)
{
    const Rect view = camera.View().Grown(HALO_MARGIN);
    const Transform toScreen = camera.WorldTransformToScreen();
    items.clear();
    turns.clear();
    for (const Drawable* drawable : Drawable::all) {
        if (!drawable->IsActive() || drawable->colour.a <= 0)
            continue;
        const Transform toWorld = drawable->WorldTransform();
        const std::optional<Rect> bounds = drawable->LocalBounds();
        if (bounds && !toWorld(*bounds).Overlaps(view))
            continue;
        Glow glow = Glow::None;
        if (camera.glow > 0 && drawable->lit && drawable->Glows())
            glow = bounds && bounds->Height() < SMALL_THING ? Glow::OnTop : Glow::InTurn;
        turns.push_back({RankOf(*drawable, toWorld.origin.y), drawable->serial, items.size()});
        items.push_back({drawable, toScreen * toWorld, glow});
    }
    std::sort(turns.begin(), turns.end());
}

void WorldRenderer::DrawItems(Painter& painter, bool lit, float glow) const
{
    for (const Turn& turn : turns) {
        const Item& item = items[turn.item];
        if (item.drawable->lit != lit)
            continue;
        item.drawable->Draw(painter, item.toScreen);
        if (item.glow == Glow::InTurn)
            item.drawable->DrawGlow(painter, item.toScreen, glow);
    }
}

void WorldRenderer::DrawGlows(Painter& painter, Glow kind, float strength) const
{
    for (const Item& item : items)
        if (item.glow == kind)
            item.drawable->DrawGlow(painter, item.toScreen, strength);
}

void WorldRenderer::DrawLightMap(Painter& painter, const Camera& camera) const
{
    painter.BeginLightMap(Screen::QualityLevel() > 0 ? 1 / 3.0f : 1 / 6.0f);
    DrawAmbient(painter, camera);
    for (const Light* light : Light::all) {
        if (!light->IsActive())
            continue;
        const Transform toWorld =
            Transform::Of(light->WorldPosition(), light->WorldScale() * light->radius * Vec2(1, POOL_ASPECT));
        const float strength = light->colour.a * light->intensity;
        if (strength > 0 && toWorld(Rect{{-1, -1}, {1, 1}}).Overlaps(camera.View()))
            painter.DrawPool(camera.WorldTransformToScreen() * toWorld, light->colour.WithAlpha(strength));
    }
    DrawGlows(painter, Glow::InTurn, camera.glow);
    painter.EndLightMap();
}

} // namespace corvane::engine
