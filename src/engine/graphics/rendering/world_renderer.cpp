#include "engine/graphics/rendering/world_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/rendering/painter.h"
#include "engine/platform/screen.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace corvane::engine {

namespace {

/// In world units: whatever is lower than this has only eyes or a flame to glow.
constexpr float SMALL_THING = 0.19f;
/// Pixels to a world unit. From further off, an eye is less than half a pixel.
constexpr float SMALL_GLOWS_SEEN_FROM = 90;
/// In world units, the reach of a halo beyond its sprite.
constexpr float HALO_MARGIN = 0.03f;
constexpr float POOL_ASPECT = 0.75f;
/// Rows of cells down the screen, in which what passes behind the scenery is found, and what a light lies on.
constexpr float CELL_ROWS = 60;
/// In pixels of the light map, how far beyond a light or a glow's item it may be seen: half a pixel, for a pixel of the
/// map takes the colour of a shape that covers its middle, one more, for the map is sampled between its pixels, and
/// half a pixel to spare.
constexpr float LIGHT_MAP_REACH = 2;
/// Of the screen's size, beyond each of its sides: how far a pan may go before the panorama is made again.
constexpr float PANORAMA_MARGIN = 0.25f;

/// The drawables lie all over memory, and going through them waits on it more than it works: each is asked for a few
/// turns before it is read.
constexpr std::size_t FETCH_AHEAD = 4;
/// Nearer, for a drawable's parent can be asked for only once the drawable has come.
constexpr std::size_t PARENT_AHEAD = 2;

/// Asks for the first `lines` cache lines of `node`.
void Fetch(const Node* node, std::size_t lines = 3)
{
    constexpr std::size_t LINE = 64;
    const auto* at = static_cast<const char*>(static_cast<const void*>(node));
    for (std::size_t line = 0; line < lines; ++line)
        __builtin_prefetch(at + line * LINE);
}

/// Calls `visit` with each of `list` in turn, having asked for the drawable of the one `FETCH_AHEAD` further on.
template <typename Entry, typename DrawableOf, typename Visit>
void InTurn(const std::vector<Entry>& list, DrawableOf drawableOf, Visit visit)
{
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (index + FETCH_AHEAD < list.size())
            Fetch(std::invoke(drawableOf, list[index + FETCH_AHEAD]));
        visit(list[index]);
    }
}

/// Calls `visit` with each drawable in turn, as InTurn does, and asks too for the parent of the one `PARENT_AHEAD`
/// further on, for where a drawable lies in the world is read from its parents.
template <typename Visit>
void EachDrawable(const std::vector<Drawable*>& all, Visit visit)
{
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (index + FETCH_AHEAD < all.size())
            Fetch(all[index + FETCH_AHEAD]);
        if (index + PARENT_AHEAD < all.size())
            if (const Node* parent = all[index + PARENT_AHEAD]->Parent())
                Fetch(parent, 2);
        visit(all[index]);
    }
}

float Area(const Rect& box)
{
    return box.Width() * box.Height();
}

std::uint64_t RankOf(const Drawable& drawable, float y)
{
    constexpr double STEPS_PER_UNIT = 1 << 20;
    constexpr double MIDDLE = 1u << 31;
    const auto depth = static_cast<std::uint64_t>(
        std::clamp(MIDDLE - (y + drawable.sortOffset) * STEPS_PER_UNIT, 0.0, 2 * MIDDLE - 1));
    const auto layer = static_cast<std::uint64_t>(std::int64_t{drawable.layer} + (1 << 20));
    return std::uint64_t{!drawable.lit} << 63 | layer << 32 | depth;
}

/// Along each side of the grid in which the ambient light and its vignette are laid.
constexpr int AMBIENT_CELLS = 8;
using AmbientCorners = std::array<Painter::Corner, (AMBIENT_CELLS + 1) * (AMBIENT_CELLS + 1)>;

std::size_t AmbientCorner(int x, int y)
{
    return static_cast<std::size_t>(y * (AMBIENT_CELLS + 1) + x);
}

/// The corners of that grid over the screen, row by row.
AmbientCorners AmbientOf(const Camera& camera)
{
    AmbientCorners corners;
    for (int y = 0; y <= AMBIENT_CELLS; ++y)
        for (int x = 0; x <= AMBIENT_CELLS; ++x) {
            const Vec2 share = Vec2(x, y) / static_cast<float>(AMBIENT_CELLS);
            const float outwards = glm::smoothstep(0.3f, 0.75f, glm::distance(share, Vec2(0.5f)));
            corners[AmbientCorner(x, y)] = {
                share * Screen::Size(),
                {},
                Lerp(camera.ambient, camera.ambient * camera.vignette, outwards).WithAlpha(1)};
        }
    return corners;
}

/// How the ambient light looks to the driver, which is handed its colours in bytes: it changes far less often than
/// the light itself through the night.
std::uint64_t AmbientLook(const AmbientCorners& corners)
{
    Fingerprint look;
    for (std::size_t i = 0; i + 1 < corners.size(); i += 2)
        look.Add(std::uint64_t{Painter::Bytes(corners[i].colour)} << 32 | Painter::Bytes(corners[i + 1].colour));
    return look.Add(std::uint64_t{Painter::Bytes(corners.back().colour)}).Value();
}

/// On the light map, or multiplying the screen.
void DrawAmbient(Painter& painter, const AmbientCorners& corners, bool multiplies = false)
{
    const auto corner = [&](int x, int y) { return corners[AmbientCorner(x, y)]; };
    for (int y = 0; y < AMBIENT_CELLS; ++y)
        for (int x = 0; x < AMBIENT_CELLS; ++x)
            if (multiplies)
                painter.MultiplyQuad({corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
            else
                painter.CoverQuad({corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
}

} // namespace

void WorldRenderer::Draw(Painter& painter, const Camera& camera)
{
    // Each part goes to the driver once it is gathered, so that its threads fill it while the next is gathered.
    Gather(camera);
    // The light map comes before the lit things, so that the driver need not finish them before it can turn to it.
    const bool isShaded = camera.ambient != Colour() || camera.vignette != Colour() || camera.isOvercast;
    if (isShaded)
        DrawLightMap(painter, camera);
    painter.Submit();
    DrawLit(painter, camera, isShaded);
    painter.Submit();
    if (isShaded) {
        ApplyLight(painter, camera);
        painter.Submit();
    }
    if (camera.WorldTransformToScreen().Magnification() > SMALL_GLOWS_SEEN_FROM)
        DrawGlows(painter, Glow::OnTop, camera.glow);
    DrawItems(painter, false, 0);
}

WorldRenderer::Glow WorldRenderer::GlowOf(const Camera& camera, const Drawable& drawable,
                                          const std::optional<Rect>& bounds)
{
    if (camera.glow <= 0 || !drawable.lit || !drawable.Glows())
        return Glow::None;
    return bounds && bounds->Height() < SMALL_THING ? Glow::OnTop : Glow::InTurn;
}

void WorldRenderer::Gather(const Camera& camera)
{
    const Rect view = camera.View().Grown(HALO_MARGIN);
    const Transform toScreen = camera.WorldTransformToScreen();
    const float halo = HALO_MARGIN * toScreen.Magnification();
    grid.Fit(Screen::Size(), CELL_ROWS);
    gathered.clear();
    turns.clear();
    coveredOnScreen.reset();
    lowestMoving.reset();
    EachDrawable(Drawable::all, [&](const Drawable* drawable) {
        if (!drawable->IsActive() || drawable->colour.a <= 0)
            return;
        const Transform toWorld = drawable->WorldTransform();
        const std::optional<Rect> bounds = drawable->LocalBounds();
        if (bounds && !toWorld(*bounds).Overlaps(view))
            return;
        const Glow glow = GlowOf(camera, *drawable, bounds);
        turns.push_back({RankOf(*drawable, toWorld.origin.y), drawable->serial, gathered.size()});
        const Transform itemToScreen = toScreen * toWorld;
        std::optional<Rect> onScreen;
        if (bounds)
            onScreen = itemToScreen(*bounds).Grown(halo);
        const bool isScenery = drawable->isScenery && drawable->lit;
        const ScreenCells::Span cells = !bounds && drawable->DrawsNothing() ? ScreenCells::None() : grid.Of(onScreen);
        gathered.push_back({drawable, itemToScreen, glow, onScreen, cells, drawable->layer, drawable->lit, isScenery});
        if (drawable->lit && !drawable->isScenery)
            lowestMoving = std::min(lowestMoving.value_or(drawable->layer), drawable->layer);
        // Only a box that stays square to the screen covers all that its corners hold.
        if (!isScenery || itemToScreen.xAxis.y != 0 || itemToScreen.yAxis.x != 0)
            return;
        const std::optional<Rect> opaque = drawable->OpaqueBounds();
        if (opaque && (!coveredOnScreen || Area(*coveredOnScreen) < Area(itemToScreen(*opaque))))
            coveredOnScreen = itemToScreen(*opaque);
    });
    Order(items);
}

void WorldRenderer::Order(std::vector<Item>& ordered)
{
    std::sort(turns.begin(), turns.end());
    ordered.clear();
    for (const Turn& turn : turns)
        ordered.push_back(gathered[turn.item]);
}

void WorldRenderer::DrawLit(Painter& painter, const Camera& camera, bool isShaded)
{
    quietBoxes.clear();
    // While the camera moves, a picture of the screen would be out of date before it was used twice.
    const auto [scenery, under] = SceneryLooks(camera, items, lowestMoving);
    const bool isStill = std::exchange(lastScenery, scenery) == scenery;
    drewOverKeptScenery = keepsScenery && isStill && FindWhatPassesBehind();
    // Only a pan at one zoom can use the panorama: a pinch, or scenery that changes under a still camera, cannot.
    const Transform toScreen = camera.WorldTransformToScreen();
    const bool isPanning = lastToScreen && lastToScreen->xAxis == toScreen.xAxis &&
                           lastToScreen->yAxis == toScreen.yAxis && lastToScreen->origin != toScreen.origin;
    lastToScreen = toScreen;
    drewOverPanorama = keepsScenery && !isStill && isPanning && DrawOverPanorama(painter, camera);
    if (drewOverPanorama)
        return;
    if (!drewOverKeptScenery)
        return DrawItems(painter, true, camera.glow);
    const auto paint = [&] { DrawItems(painter, true, camera.glow, Pass::Scenery); };
    if (isShaded && FindQuiet()) {
        // There the night is laid with the scenery, from a picture of the two that is made again only when the
        // scenery or the bytes of the ambient light change.
        const AmbientCorners ambient = AmbientOf(camera);
        const Painter::Shading shading{AmbientLook(ambient), [&] { DrawAmbient(painter, ambient, true); }, &quietBoxes,
                                       &stirredBoxes};
        painter.DrawKeptScreen(scenery, camera.background, paint, &shading);
    } else {
        painter.DrawKeptScreen(scenery, camera.background, paint);
    }
    DrawOverKept(painter, camera, false, under);
}

void WorldRenderer::DrawOverKept(Painter& painter, const Camera& camera, bool isPanned, std::uint64_t under)
{
    painter.Submit();
    // The scenery is drawn again from the bottom up where something passes behind it. What lies beneath all that
    // moves looks the same there whatever moves, so it is laid from a picture of its own, which costs far less than
    // the ground drawn again piece by piece.
    isUnderLaid = !behind.empty() && std::ranges::any_of(items, [&](const Item& item) { return IsUnder(item); });
    if (isUnderLaid) {
        if (isPanned)
            painter.DrawKeptPanoramaUnder(under, panorama->size, PanoramaCorner(camera.WorldTransformToScreen()),
                                          camera.background, behind, [&] { DrawPanorama(painter, camera, true); });
        else
            painter.DrawKeptUnder(under, camera.background, behind,
                                  [&] { DrawItems(painter, true, camera.glow, Pass::Under); });
        return DrawItems(painter, true, camera.glow, Pass::OverKeptScenery);
    }
    // Else on the background, or on what covers that anyway.
    const auto isCovered = [&](const Rect& box) {
        return coveredOnScreen && coveredOnScreen->Contains(box.min) && coveredOnScreen->Contains(box.max);
    };
    for (const Rect& box : behind)
        if (!isCovered(box))
            painter.FillRect(box, {}, {camera.background.WithAlpha(1)});
    DrawItems(painter, true, camera.glow, Pass::OverKeptScenery);
}

bool WorldRenderer::DrawOverPanorama(Painter& painter, const Camera& camera)
{
    const Transform toScreen = camera.WorldTransformToScreen();
    const glm::ivec2 screen(glm::ceil(Screen::Size()));
    const auto isInView = [&] {
        const glm::ivec2 corner = PanoramaCorner(toScreen);
        return glm::all(glm::lessThanEqual(corner, glm::ivec2(0))) &&
               glm::all(glm::greaterThanEqual(corner + panorama->size, screen));
    };
    // A pinch changes the zoom, and a long pan leaves the picture behind: then it is made anew around the view.
    if (!panorama || panorama->toPicture.xAxis != toScreen.xAxis || panorama->toPicture.yAxis != toScreen.yAxis ||
        !isInView()) {
        const glm::ivec2 margin(glm::round(Vec2(screen) * PANORAMA_MARGIN));
        panorama = Panorama{{toScreen.origin + Vec2(margin), toScreen.xAxis, toScreen.yAxis}, screen + 2 * margin};
    }
    const auto [look, under] = GatherPanorama(camera);
    // As on the screen, only a look that holds for two frames in a row is worth a picture.
    if (std::exchange(panorama->look, look) != look || !FindWhatPassesBehind())
        return false;
    Vec2 offset;
    const glm::ivec2 corner = PanoramaCorner(toScreen, &offset);
    // The scenery drawn again where something passes behind it must lie where the picture's does.
    for (Item& item : items)
        if (item.isScenery)
            item.toScreen.origin += offset;
    painter.DrawKeptPanorama(look, panorama->size, corner, camera.background,
                             [&] { DrawPanorama(painter, camera, false); });
    DrawOverKept(painter, camera, true, under);
    return true;
}

void WorldRenderer::DrawPanorama(Painter& painter, const Camera& camera, bool onlyUnder) const
{
    for (const Item& item : panoramaItems) {
        if (onlyUnder && !IsUnder(item))
            continue;
        item.drawable->Draw(painter, item.toScreen);
        if (item.glow == Glow::InTurn)
            item.drawable->DrawGlow(painter, item.toScreen, camera.glow);
    }
}

glm::ivec2 WorldRenderer::PanoramaCorner(const Transform& toScreen, Vec2* offset) const
{
    const Vec2 shift = toScreen.origin - panorama->toPicture.origin;
    const glm::ivec2 corner(glm::round(shift));
    if (offset)
        *offset = Vec2(corner) - shift;
    return corner;
}

WorldRenderer::Looks WorldRenderer::GatherPanorama(const Camera& camera)
{
    const Transform& toPicture = panorama->toPicture;
    const Rect area = toPicture.Inverse()(Rect{{}, Vec2(panorama->size)}).Grown(HALO_MARGIN);
    // The panorama's items are never looked up by the screen's cells, so each is given all of them.
    const ScreenCells::Span anywhere = grid.Of(std::nullopt);
    gathered.clear();
    turns.clear();
    EachDrawable(Drawable::all, [&](const Drawable* drawable) {
        if (!drawable->isScenery || !drawable->lit || !drawable->IsActive() || drawable->colour.a <= 0)
            return;
        const Transform toWorld = drawable->WorldTransform();
        const std::optional<Rect> bounds = drawable->LocalBounds();
        if (bounds && !toWorld(*bounds).Overlaps(area))
            return;
        turns.push_back({RankOf(*drawable, toWorld.origin.y), drawable->serial, gathered.size()});
        gathered.push_back({drawable,
                            toPicture * toWorld,
                            GlowOf(camera, *drawable, bounds),
                            {},
                            anywhere,
                            drawable->layer,
                            true,
                            true});
    });
    Order(panoramaItems);
    const auto size = std::uint64_t{static_cast<std::uint32_t>(panorama->size.x)} << 32 |
                      static_cast<std::uint32_t>(panorama->size.y);
    const auto [whole, under] = SceneryLooks(camera, panoramaItems, lowestMoving);
    return {Fingerprint().Add(whole).Add(size).Value(), Fingerprint().Add(under).Add(size).Value()};
}

WorldRenderer::Looks WorldRenderer::SceneryLooks(const Camera& camera, const std::vector<Item>& items,
                                                 std::optional<int> layer)
{
    // Two numbers to a word. Each item's own fingerprint is made from nothing and only then added to the rest, so
    // that the processor can work on the next item's before this one's is done.
    Fingerprint whole;
    const Vec2 screen = Screen::Size();
    whole.Add(screen.x, screen.y).Add(camera.glow, camera.background.r);
    whole.Add(camera.background.g, camera.background.b);
    Fingerprint under = whole;
    InTurn(items, &Item::drawable, [&](const Item& item) {
        if (!item.isScenery)
            return;
        const Transform& to = item.toScreen;
        const Colour& colour = item.drawable->colour;
        const std::uint64_t own =
            Fingerprint()
                .Add(item.drawable->serial)
                .Add(item.drawable->Appearance())
                .Add(std::uint64_t{item.glow == Glow::InTurn} << 1 | std::uint64_t{item.drawable->additive})
                .Add(to.origin.x, to.origin.y)
                .Add(to.xAxis.x, to.xAxis.y)
                .Add(to.yAxis.x, to.yAxis.y)
                .Add(colour.r, colour.g)
                .Add(colour.b, colour.a)
                .Value();
        whole.Add(own);
        if (!layer || item.layer < *layer)
            under.Add(own);
    });
    return {whole.Value(), under.Value()};
}

bool WorldRenderer::FindWhatPassesBehind()
{
    // One more than the turn of the last scenery drawn on each cell.
    std::vector<std::size_t> sceneryEnds(grid.Count(), 0);
    std::size_t lastEnds = 0;
    for (std::size_t turn = 0; turn < items.size(); ++turn) {
        const Item& item = items[turn];
        if (!item.isScenery)
            continue;
        lastEnds = turn + 1;
        grid.Each(item.cells, [&](std::size_t cell) { sceneryEnds[cell] = turn + 1; });
    }
    isCellBehind.assign(sceneryEnds.size(), false);
    for (std::size_t turn = 0; turn < items.size(); ++turn) {
        const Item& item = items[turn];
        if (item.isScenery || !item.lit)
            continue;
        // What cannot say where it is can only be drawn over the scenery if it comes after all of it.
        if (!item.onScreen && turn < lastEnds)
            return false;
        // Only where scenery comes after it need the scenery be drawn again.
        grid.Each(item.cells, [&](std::size_t cell) {
            if (turn < sceneryEnds[cell])
                isCellBehind[cell] = true;
        });
    }
    behind = grid.Boxes(isCellBehind, true);
    return true;
}

bool WorldRenderer::FindQuiet()
{
    // Where what is lit moves, it must be shaded as it is drawn.
    std::vector<bool> isCellStirred(grid.Count(), false);
    for (const Item& item : items)
        if (item.lit && !item.isScenery)
            grid.Each(item.cells, [&](std::size_t cell) { isCellStirred[cell] = true; });
    std::vector<bool> isCellQuiet(grid.Count(), false);
    std::vector<bool> isCellDim(grid.Count(), false);
    for (std::size_t cell = 0; cell < grid.Count(); ++cell) {
        isCellQuiet[cell] = !isCellLit[cell] && !isCellStirred[cell];
        isCellDim[cell] = !isCellLit[cell] && isCellStirred[cell];
    }
    quietBoxes = grid.Boxes(isCellQuiet, true);
    if (quietBoxes.empty())
        return false;
    stirredBoxes = grid.Boxes(isCellQuiet, false);
    dimBoxes = grid.Boxes(isCellDim, true);
    return true;
}

bool WorldRenderer::IsBehindAnything(const Item& item) const
{
    bool isBehind = false;
    grid.Each(item.cells, [&](std::size_t cell) { isBehind = isBehind || isCellBehind[cell]; });
    return isBehind;
}

void WorldRenderer::DrawItems(Painter& painter, bool lit, float glow, Pass pass) const
{
    InTurn(items, &Item::drawable, [&](const Item& item) {
        if (item.lit != lit || (pass == Pass::Scenery && !item.isScenery) || (pass == Pass::Under && !IsUnder(item)))
            return;
        const bool isCut = pass == Pass::OverKeptScenery && item.isScenery;
        if (isCut && ((isUnderLaid && IsUnder(item)) || !IsBehindAnything(item)))
            return;
        painter.SetCutout(isCut ? &behind : nullptr);
        item.drawable->Draw(painter, item.toScreen);
        if (item.glow == Glow::InTurn)
            item.drawable->DrawGlow(painter, item.toScreen, glow);
    });
    painter.SetCutout(nullptr);
}

void WorldRenderer::DrawGlows(Painter& painter, Glow kind, float strength) const
{
    for (const Item& item : items)
        if (item.glow == kind)
            item.drawable->DrawGlow(painter, item.toScreen, strength);
}

void WorldRenderer::DrawLightMap(Painter& painter, const Camera& camera)
{
    const float share = Screen::QualityLevel() > 0 ? 1 / 3.0f : 1 / 6.0f;
    const float reach = LIGHT_MAP_REACH / share;
    isCellLit.assign(grid.Count(), false);
    const auto light = [&](const std::optional<Rect>& onScreen) {
        grid.Each(grid.Of(onScreen ? std::optional(onScreen->Grown(reach)) : std::nullopt),
                  [&](std::size_t cell) { isCellLit[cell] = true; });
    };
    painter.BeginLightMap(share);
    DrawAmbient(painter, AmbientOf(camera));
    const Transform toScreen = camera.WorldTransformToScreen();
    for (const Light* pool : Light::all) {
        if (!pool->IsActive())
            continue;
        const Transform toWorld =
            Transform::Of(pool->WorldPosition(), pool->WorldScale() * pool->radius * Vec2(1, POOL_ASPECT));
        const float strength = pool->colour.a * pool->intensity;
        const Rect around{{-1, -1}, {1, 1}};
        if (strength <= 0 || !toWorld(around).Overlaps(camera.View()))
            continue;
        painter.DrawPool(toScreen * toWorld, pool->colour.WithAlpha(strength));
        light((toScreen * toWorld)(around));
    }
    for (const Item& item : items)
        if (item.glow == Glow::InTurn) {
            item.drawable->DrawGlow(painter, item.toScreen, camera.glow);
            light(item.onScreen);
        }
    painter.EndLightMap();
    litBoxes = grid.Boxes(isCellLit, true);
    unlitBoxes = grid.Boxes(isCellLit, false);
}

void WorldRenderer::ApplyLight(Painter& painter, const Camera& camera) const
{
    // Drawn plainly, the whole light map is laid, as the picture to hold the rest to.
    if (!keepsScenery || unlitBoxes.empty())
        return painter.ApplyLightMap();
    if (!litBoxes.empty())
        painter.ApplyLightMap(&litBoxes);
    // Where the night was laid with the kept scenery, it is not laid again.
    const std::vector<Rect>& dim = quietBoxes.empty() ? unlitBoxes : dimBoxes;
    if (dim.empty())
        return;
    painter.SetCutout(&dim);
    DrawAmbient(painter, AmbientOf(camera), true);
    painter.SetCutout(nullptr);
}

} // namespace corvane::engine
