#include "engine/graphics/rendering/painter.h"

#include "engine/graphics/atlas/sprite_library.h"
#include "engine/math/curve.h"
#include "engine/math/fingerprint.h"

#include <SDL.h>
#include <glm/vec4.hpp>

#include <stdexcept>

namespace corvane::engine {

using SpriteLibrary::ToRect;

namespace {

/// Holds a flag up for as long as it lasts.
class Raised {
public:
    explicit Raised(bool& flag) : flag(flag) { flag = true; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    ~Raised() { flag = false; }

private:
    bool& flag;
};

// Sprites are kept under their picture's address, which these can never be.
constexpr std::uint64_t POOL_KEY = 2;
constexpr std::uint64_t RIDGE_KEY = 3;
constexpr Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};
/// Of a fan of triangles: the eight of an outline.
constexpr std::size_t MOST_CORNERS = 8;
/// The driver sets up a long run of triangles more slowly, each of them, than a short one, likely because what it makes
/// of them then outgrows the processor's cache: so the renderer's queue goes to it once it holds this many corners, six
/// hundred triangles.
constexpr std::size_t CORNERS_TO_A_RUN = 1800;
/// Rows of cells down the screen, in which is marked where an overlay draws.
constexpr float OVERLAY_ROWS = 60;
/// In pixels: a step of the grid that the driver puts corners on. A picture is drawn upside down, and so an edge that
/// runs through the middles of pixels takes the pixels on its other side; shifted down by a step, every edge of the
/// overlay takes in its picture the pixels that it takes on the screen.
constexpr float OVERLAY_SHIFT = 1 / 256.0f;
/// In pixels. A smaller opaque sprite is not worth a batch of its own.
constexpr float LARGE_SPRITE = 100;
/// In pixels: what the boxes of a cutout, which lie on whole pixels but where the screen's edge cuts them, may leave of
/// a shape and still hold it whole. Far less than a pixel, and far more than adding up the areas can lose.
constexpr double LEAST_AREA = 0.01;

const SDL_BlendMode PREMULTIPLIED =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

Uint8 ToByte(float part)
{
    // Never negative, and far quicker than std::lround.
    return static_cast<Uint8>(Clamp01(part) * 255 + 0.5f); // NOLINT(bugprone-incorrect-roundings)
}

SDL_Color Premultiplied(Colour colour, bool additive)
{
    const float alpha = Clamp01(colour.a);
    return {ToByte(colour.r * alpha), ToByte(colour.g * alpha), ToByte(colour.b * alpha), ToByte(additive ? 0 : alpha)};
}

SDL_Rect ToPixels(const Rect& box)
{
    const glm::ivec2 min(glm::round(box.min));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(box.max)) - min, 0);
    return {min.x, min.y, size.x, size.y};
}

Raster MakePool()
{
    constexpr int SIZE = 128;
    const Curve falloff{{0, 1}, {0.35f, 0.72f, -1.2f, -1.2f}, {0.7f, 0.22f, -1.2f, -1.2f}, {1, 0}};
    Raster pool{SIZE, SIZE, {}, {{-1, -1}, {1, 1}}};
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            pool.pixels.push_back(ToByte(falloff.Evaluate(glm::length(Vec2(x, y) * 2.0f / (SIZE - 1.0f) - 1.0f))) *
                                  0x01010101u);
    return pool;
}

/// Where `point` lies in `to` if `from` is stretched over it.
Vec2 Mapped(Vec2 point, const Rect& from, const Rect& to)
{
    return to.min + (point - from.min) / from.Size() * to.Size();
}

/// Whether a shape is a quad square to the screen, with its picture laid evenly across it.
bool IsSquare(std::span<const SDL_Vertex> shape)
{
    if (shape.size() != 4)
        return false;
    const auto at = [&](std::size_t corner) { return Vec2(shape[corner].position.x, shape[corner].position.y); };
    const auto uv = [&](std::size_t corner) { return Vec2(shape[corner].tex_coord.x, shape[corner].tex_coord.y); };
    const bool isAcrossFirst = at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x;
    const bool isDownFirst = at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y;
    constexpr float SAME_TEXEL = 1e-6f;
    return (isAcrossFirst || isDownFirst) &&
           glm::all(glm::lessThan(glm::abs(uv(2) - (uv(1) + uv(3) - uv(0))), Vec2(SAME_TEXEL)));
}

} // namespace

Painter::Painter(Driver& driver, int atlasPageSize) : driver(driver), atlas(driver, atlasPageSize)
{
    const bool canBlend = driver.Call([](SDL_Renderer* renderer) {
        const bool can = SDL_SetRenderDrawBlendMode(renderer, PREMULTIPLIED) == 0;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        return can;
    });
    if (!canBlend)
        throw std::runtime_error("the graphics driver cannot draw the game: OpenGL is needed");
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): how a driver's entry points are reached.
    flushDriver = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    // Laid on whole pixels, the panorama need not be sampled between them.
    panorama.isSmooth = false;
    panoramaUnder.isSmooth = false;
}

Painter::~Painter() = default;

void Painter::BeginFrame(const Rect& newViewport, Colour background)
{
    atlas.BeginFrame();
    viewport = newViewport;
    batchCount = 0;
    cornersQueued = 0;
    // With side bars the whole window is cleared to their colour instead.
    const bool hasBars = viewport.min.x > 0;
    pendingClear = background;
    if (hasBars) {
        pendingClear = Colour::Hex(0x120E15);
        ClearScreen();
    }
    ApplyViewport();
    if (hasBars)
        FillRect({{}, viewport.Size()}, {}, {background});
}

void Painter::EndFrame()
{
    ClearScreen();
    Flush();
}

void Painter::ClearScreen(const std::optional<Rect>& covered)
{
    if (!pendingClear)
        return;
    const SDL_Color colour = Premultiplied(*std::exchange(pendingClear, std::nullopt), false);
    if (!covered) {
        driver.Post([colour](SDL_Renderer* renderer) {
            SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, SDL_ALPHA_OPAQUE);
            SDL_RenderClear(renderer);
        });
        return;
    }
    // Only around what is covered, which the clip may not reach.
    const SDL_Rect hole = ToPixels(*covered);
    const SDL_Rect whole = ToPixels({{}, viewport.Size()});
    const std::array<SDL_Rect, 4> around = {{
        {0, 0, whole.w, hole.y},
        {0, hole.y + hole.h, whole.w, whole.h - hole.y - hole.h},
        {0, hole.y, hole.x, hole.h},
        {hole.x + hole.w, hole.y, whole.w - hole.x - hole.w, hole.h},
    }};
    driver.Post([colour, around](SDL_Renderer* renderer) {
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, SDL_ALPHA_OPAQUE);
        SDL_RenderSetClipRect(renderer, nullptr);
        for (const SDL_Rect& part : around)
            if (part.w > 0 && part.h > 0)
                SDL_RenderFillRect(renderer, &part);
    });
    SetClip(clip);
}

void Painter::ClearAroundScreen()
{
    const Rect screen{{}, viewport.Size()};
    Flush();
    ClearScreen(clip ? Rect{glm::max(clip->min, screen.min), glm::min(clip->max, screen.max)} : screen);
}

void Painter::Submit()
{
    Flush();
    HandOver();
}

void Painter::HandOver()
{
    driver.Post([flush = flushDriver](SDL_Renderer* renderer) {
        SDL_RenderFlush(renderer);
        if (flush)
            flush();
    });
    cornersQueued = 0;
}

void Painter::ApplyViewport()
{
    driver.Post([pixels = ToPixels(viewport)](SDL_Renderer* renderer) { SDL_RenderSetViewport(renderer, &pixels); });
    targetScale = {1, 1};
}

void Painter::Flush()
{
    if (!vertices.empty())
        Queue();
    if (std::exchange(isBatchQueued, false))
        ++batchCount;
}

void Painter::Queue()
{
    if (targets.empty())
        ClearScreen();
    const std::array modes = {PREMULTIPLIED, SDL_BLENDMODE_NONE, SDL_BLENDMODE_MOD};
    const SDL_BlendMode mode = modes[static_cast<std::size_t>(batchBlend)];
    // Triangles without a texture take the renderer's own way of blending, which is left covering.
    const bool isRendererBlending = !batchTexture && batchBlend != Blend::Replace;
    cornersQueued += vertices.size();
    const bool isRunLong = cornersQueued >= CORNERS_TO_A_RUN;
    if (isRunLong)
        cornersQueued = 0;
    driver.Post([&driver = driver, texture = batchTexture, mode, isRendererBlending, isRunLong,
                 corners = std::exchange(vertices, driver.SpareCorners())](SDL_Renderer* renderer) mutable {
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        if (isRendererBlending)
            SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_RenderGeometry(renderer, texture, corners.data(), static_cast<int>(corners.size()), nullptr, 0);
        if (isRendererBlending)
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        if (isRunLong)
            SDL_RenderFlush(renderer);
        driver.GiveBack(std::move(corners));
    });
    isBatchQueued = true;
}

void Painter::DrawSprite(Sprite sprite, const Transform& transform, Paint paint)
{
    const SpriteEntry& entry = sprite.Entry();
    const float scale = transform.Magnification();
    const Region& region = RegionOf(entry, entry.pictures, scale);
    const bool covers =
        entry.isOpaque && paint.colour.a >= 1 && !paint.additive && region.area.Width() * scale > LARGE_SPRITE;
    AddBox(region, transform, paint, covers ? Blend::Replace : Blend::Over);
}

void Painter::DrawGlow(Sprite sprite, const Transform& transform, float strength)
{
    const SpriteEntry& entry = sprite.Entry();
    DrawRegion(RegionOf(entry, entry.glows, transform.Magnification()), transform,
               {Colour().WithAlpha(strength), true});
}

void Painter::DrawSpritePart(Sprite sprite, const Rect& part, const Rect& box, const Transform& transform, float scale,
                             Paint paint)
{
    const SpriteEntry& entry = sprite.Entry();
    const Region& whole = RegionOf(entry, entry.pictures, scale);
    const Rect shown{glm::max(part.min, whole.area.min), glm::min(part.max, whole.area.max)};
    if (shown.Width() <= 0 || shown.Height() <= 0)
        return;
    const Rect uv{Mapped(shown.min, whole.area, whole.uv), Mapped(shown.max, whole.area, whole.uv)};
    const bool covers = entry.isOpaque && paint.colour.a >= 1 && transform(box).Width() > LARGE_SPRITE;
    AddBox({whole.texture, uv, {Mapped(shown.min, part, box), Mapped(shown.max, part, box)}}, transform, paint,
           covers ? Blend::Replace : Blend::Over);
}

void Painter::DrawSpriteSector(Sprite sprite, float share, const Transform& transform, Paint paint)
{
    const Region& region = RegionOf(sprite.Entry(), sprite.Entry().pictures, transform.Magnification());
    const auto corner = [&](Vec2 direction) {
        const Vec2 point = region.area.Centre() + direction * region.area.Extents();
        return Corner{transform(point), Mapped(point, region.area, region.uv), paint.colour};
    };
    const auto edge = [&](float turns) {
        const float angle = std::min(turns, share) * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), -std::cos(angle));
        return corner(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // A quarter turn passes one corner of the box, halfway.
    for (int quarter = 0; quarter < 4 && quarter < share * 4; ++quarter) {
        const float start = static_cast<float>(quarter) / 4;
        AddQuad(region.texture, {corner({}), edge(start), edge(start + 0.125f), edge(start + 0.25f)}, paint.additive);
    }
}

void Painter::DrawRegion(const Region& region, const Transform& transform, Paint paint)
{
    AddBox(region, transform, paint, Blend::Over);
}

void Painter::FillRect(const Rect& box, const Transform& transform, Paint paint)
{
    // Nothing is sampled: a filtered texel costs the driver far more than a colour.
    DrawRegion({nullptr, {}, box}, transform, paint);
}

void Painter::FillQuad(std::array<Corner, 4> corners, bool additive)
{
    AddQuad(nullptr, corners, additive);
}

void Painter::CoverQuad(std::array<Corner, 4> corners)
{
    AddQuad(nullptr, corners, false, Blend::Replace);
}

void Painter::MultiplyQuad(std::array<Corner, 4> corners)
{
    AddQuad(nullptr, corners, false, Blend::Multiply);
}

void Painter::FillSoftQuad(std::array<Corner, 4> corners, bool additive)
{
    const Region& ridge = atlas.Get(RIDGE_KEY, [] { return Raster{1, 3, {0, 0xFFFFFFFF, 0}}; });
    // From the middle of the first pixel to the middle of the last.
    const Vec2 reach(0, ridge.uv.Height() / 3);
    corners[0].uv = corners[1].uv = ridge.uv.Centre() - reach;
    corners[2].uv = corners[3].uv = ridge.uv.Centre() + reach;
    AddQuad(ridge.texture, corners, additive);
}

void Painter::DrawPool(const Transform& transform, Colour colour)
{
    DrawRegion(atlas.Get(POOL_KEY, MakePool), transform, {colour});
}

void Painter::SetClip(const std::optional<Rect>& box)
{
    if (isLooking) {
        clip = box;
        overlayLook.Add(std::uint64_t{box.has_value()});
        if (box)
            overlayLook.Add(box->min.x).Add(box->min.y).Add(box->max.x).Add(box->max.y);
        return;
    }
    Flush();
    clip = box;
    driver.Post([pixels = ToPixels(box.value_or(Rect{})), isClipped = box.has_value()](SDL_Renderer* renderer) {
        SDL_RenderSetClipRect(renderer, isClipped ? &pixels : nullptr);
    });
}

void Painter::BeginLightMap(float share)
{
    BeginTarget(lightMap, glm::ceil(viewport.Size() * share));
    targetScale = Vec2(lightMap.size) / viewport.Size();
}

void Painter::ApplyLightMap(const std::vector<Rect>* within)
{
    const Rect screen{{}, viewport.Size()};
    if (within)
        return LayWithin(lightMap, screen, *within, Blend::Multiply);
    AddBox({lightMap.texture.get(), WHOLE_TEXTURE, screen}, {}, {}, Blend::Multiply);
}

void Painter::DrawKept(std::uint64_t edition, const Rect& area, float resolution, const Transform& transform,
                       const std::function<void(const Transform&)>& paint)
{
    if (std::exchange(keptEdition, edition) != edition) {
        BeginTarget(keptPicture, glm::ceil(area.Size() * resolution));
        const Vec2 scale = Vec2(keptPicture.size) / area.Size();
        paint(Transform::Of(-area.min * scale, scale));
        EndTarget();
    }
    AddBox({keptPicture.texture.get(), WHOLE_TEXTURE, area}, transform, {}, Blend::Replace);
}

void Painter::DrawKeptScreen(std::uint64_t edition, Colour background, const std::function<void()>& paint,
                             const Shading* shading)
{
    const Rect screen{{}, viewport.Size()};
    const auto layWhole = [&] { AddBox({keptScreen.texture.get(), WHOLE_TEXTURE, screen}, {}, {}, Blend::Replace); };
    PaintScreenTarget(keptScreen, keptScreenEdition, edition, background, paint);
    if (shading)
        PaintScreenTarget(keptShaded, keptShadedEdition, Fingerprint().Add(edition).Add(shading->edition).Value(),
                          background, [&] {
                              layWhole();
                              shading->shade();
                          });
    ClearAroundScreen();
    if (!shading)
        return layWhole();
    LayWithin(keptScreen, screen, *shading->elsewhere);
    LayWithin(keptShaded, screen, *shading->within);
}

void Painter::DrawKeptOverlay(const std::function<void()>& paint)
{
    laidKeptOverlay = false;
    // The clip would not hold within the picture.
    if (clip)
        return paint();
    const Rect screen{{}, viewport.Size()};
    overlayCells.Fit(screen.Size(), OVERLAY_ROWS);
    isOverlayCellDrawn.assign(overlayCells.Count(), false);
    // A region of the atlas holds another picture once it has started afresh.
    overlayLook = Fingerprint().Add(atlas.Generation()).Add(screen.max.x).Add(screen.max.y);
    isOverlayLayable = true;
    {
        const Raised looking(isLooking);
        paint();
    }
    clip.reset();
    const std::uint64_t look = overlayLook.Value();
    const bool isSteady = std::exchange(lastOverlayLook, look) == look;
    laidKeptOverlay = isOverlayLayable && (overlayEdition == look || isSteady);
    if (!laidKeptOverlay)
        return paint();
    if (std::exchange(overlayEdition, look) != look) {
        overlay.isSmooth = glm::round(screen.max) != screen.max;
        const Raised shifted(isOverlayShifted);
        PaintTarget(overlay, glm::round(screen.max), std::nullopt, paint);
    }
    const std::vector<Rect> drawn = overlayCells.Boxes(isOverlayCellDrawn, true);
    if (!drawn.empty())
        LayWithin(overlay, screen, drawn, Blend::Over);
}

void Painter::AddToLook(SDL_Texture* texture, std::span<const Corner> corners, bool additive, Blend blend)
{
    // Adding saturates, and multiplying depends on what lies beneath: neither is the same laid from a picture.
    isOverlayLayable = isOverlayLayable && !additive && blend != Blend::Multiply;
    overlayLook.Add(texture).Add(std::uint64_t{additive} << 8 | static_cast<std::uint64_t>(blend));
    Rect around = Rect::Around(corners[0].position, {});
    for (const Corner& corner : corners) {
        overlayLook.Add(corner.position.x, corner.position.y)
            .Add(corner.uv.x, corner.uv.y)
            .Add(corner.colour.r, corner.colour.g)
            .Add(corner.colour.b, corner.colour.a);
        around = around.Including(Rect::Around(corner.position, {}));
    }
    if (clip)
        around = {glm::max(around.min, clip->min), glm::min(around.max, clip->max)};
    if (around.Width() >= 0 && around.Height() >= 0)
        overlayCells.Each(overlayCells.Of(around), [&](std::size_t cell) { isOverlayCellDrawn[cell] = true; });
}

void Painter::DrawKeptUnder(std::uint64_t edition, Colour background, const std::vector<Rect>& within,
                            const std::function<void()>& paint)
{
    PaintScreenTarget(keptUnder, keptUnderEdition, edition, background, paint);
    LayWithin(keptUnder, {{}, viewport.Size()}, within);
}

void Painter::LayWithin(const Target& target, const Rect& box, const std::vector<Rect>& within, Blend blend)
{
    const std::vector<Rect>* const before = std::exchange(cutout, &within);
    AddBox({target.texture.get(), WHOLE_TEXTURE, box}, {}, {}, blend);
    cutout = before;
}

void Painter::PaintScreenTarget(Target& target, std::optional<std::uint64_t>& madeEdition, std::uint64_t edition,
                                Colour background, const std::function<void()>& paint)
{
    if (std::exchange(madeEdition, edition) == edition)
        return;
    const Vec2 screen = viewport.Size();
    // At one texel to a pixel the nearest is the same colour, and far quicker to find.
    target.isSmooth = glm::round(screen) != screen;
    PaintTarget(target, glm::round(screen), background, paint);
}

void Painter::DrawKeptPanorama(std::uint64_t edition, glm::ivec2 size, glm::ivec2 corner, Colour background,
                               const std::function<void()>& paint)
{
    if (std::exchange(panoramaEdition, edition) != edition)
        PaintTarget(panorama, size, background, paint);
    ClearAroundScreen();
    AddBox({panorama.texture.get(), WHOLE_TEXTURE, {Vec2(corner), Vec2(corner + size)}}, {}, {}, Blend::Replace);
}

void Painter::DrawKeptPanoramaUnder(std::uint64_t edition, glm::ivec2 size, glm::ivec2 corner, Colour background,
                                    const std::vector<Rect>& within, const std::function<void()>& paint)
{
    if (std::exchange(panoramaUnderEdition, edition) != edition)
        PaintTarget(panoramaUnder, size, background, paint);
    LayWithin(panoramaUnder, {Vec2(corner), Vec2(corner + size)}, within);
}

std::uint32_t Painter::Bytes(Colour colour)
{
    const SDL_Color bytes = Premultiplied(colour, false);
    return std::uint32_t{bytes.r} << 24 | std::uint32_t{bytes.g} << 16 | std::uint32_t{bytes.b} << 8 | bytes.a;
}

Rect Painter::Area() const
{
    return {{}, targets.empty() ? viewport.Size() : Vec2(targets.back()->size) / targetScale};
}

void Painter::PaintTarget(Target& target, glm::ivec2 size, std::optional<Colour> background,
                          const std::function<void()>& paint)
{
    BeginTarget(target, size);
    SDL_Color clear{0, 0, 0, SDL_ALPHA_TRANSPARENT};
    if (background) {
        clear = Premultiplied(*background, false);
        clear.a = SDL_ALPHA_OPAQUE;
    }
    driver.Post([clear](SDL_Renderer* renderer) {
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer);
    });
    paint();
    EndTarget();
}

void Painter::BeginTarget(Target& target, glm::ivec2 size)
{
    Flush();
    // The way it is sampled is set only as it is made: setting it later would bind it behind the renderer's back.
    if (std::exchange(target.size, size) != size ||
        std::exchange(target.wasMadeSmooth, target.isSmooth) != target.isSmooth) {
        target.texture.reset();
        target.texture = driver.MakeTexture(SDL_TEXTUREACCESS_TARGET, size.x, size.y, target.isSmooth);
    }
    driver.Post([texture = target.texture.get()](SDL_Renderer* renderer) { SDL_SetRenderTarget(renderer, texture); });
    targets.push_back(&target);
}

void Painter::EndTarget()
{
    Flush();
    targets.pop_back();
    if (!targets.empty()) {
        // Only a picture at the screen's own scale holds another.
        driver.Post([texture = targets.back()->texture.get()](SDL_Renderer* renderer) {
            SDL_SetRenderTarget(renderer, texture);
        });
        targetScale = {1, 1};
        return;
    }
    driver.Post([](SDL_Renderer* renderer) { SDL_SetRenderTarget(renderer, nullptr); });
    ApplyViewport();
}

const Region& Painter::RegionOf(const SpriteEntry& entry, const std::vector<SpritePicture>& pictures, float scale)
{
    const SpritePicture& picture = SpriteLibrary::Pick(pictures, scale);
    return atlas.Get(reinterpret_cast<std::uintptr_t>(&picture), [&] {
        return Raster{picture.width, picture.height, SpriteLibrary::ReadPixels(entry, picture), ToRect(picture.area)};
    });
}

void Painter::AddBox(const Region& region, const Transform& transform, Paint paint, Blend blend)
{
    const auto& [texture, uv, box, outline] = region;
    if (outline && isTrimming) {
        std::array<Corner, MOST_CORNERS> corners{};
        for (std::size_t i = 0; i < outline->size(); ++i) {
            const Vec2 share = (*outline)[i];
            corners[i] = {transform(box.min + share * box.Size()), uv.min + share * uv.Size(), paint.colour};
        }
        return AddFan(texture, std::span(corners).first(outline->size()), paint.additive, blend);
    }
    AddQuad(texture,
            {{{transform(box.min), uv.min, paint.colour},
              {transform(Vec2(box.max.x, box.min.y)), {uv.max.x, uv.min.y}, paint.colour},
              {transform(box.max), uv.max, paint.colour},
              {transform(Vec2(box.min.x, box.max.y)), {uv.min.x, uv.max.y}, paint.colour}}},
            paint.additive, blend);
}

void Painter::AddQuad(SDL_Texture* texture, const std::array<Corner, 4>& corners, bool additive, Blend blend)
{
    AddFan(texture, corners, additive, blend);
}

void Painter::AddFan(SDL_Texture* texture, std::span<const Corner> corners, bool additive, Blend blend)
{
    if (isLooking)
        return AddToLook(texture, corners, additive, blend);
    if (texture != batchTexture || blend != batchBlend)
        Flush();
    else if (vertices.size() >= CORNERS_TO_A_RUN)
        Queue();
    batchTexture = texture;
    batchBlend = blend;
    // Left unset, for only the corners given are written and read, and this is done for every shape.
    std::array<SDL_Vertex, MOST_CORNERS> fan; // NOLINT(cppcoreguidelines-pro-type-member-init)
    const Vec2 shift(0, isOverlayShifted ? OVERLAY_SHIFT : 0);
    Rect around = Rect::Around(corners[0].position * targetScale + shift, {});
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const bool isLikeFirst = i > 0 && corners[i].colour == corners[0].colour;
        const Vec2 at = corners[i].position * targetScale + shift;
        fan[i] = {{at.x, at.y},
                  isLikeFirst ? fan[0].color : Premultiplied(corners[i].colour, additive),
                  {corners[i].uv.x, corners[i].uv.y}};
        around = around.Including(Rect::Around(at, {}));
    }
    const auto addWhole = [&] {
        for (std::size_t i = 1; i + 1 < corners.size(); ++i)
            vertices.insert(vertices.end(), {fan[0], fan[i], fan[i + 1]});
    };
    if (!cutout)
        return addWhole();
    const auto eachBox = [&](const auto& visit) {
        for (const Rect& screenBox : *cutout) {
            const Rect box{screenBox.min * targetScale, screenBox.max * targetScale};
            if (box.Overlaps(around))
                visit(box);
        }
    };
    // The boxes do not overlap, so a shape lies wholly within them where they hold all of its area between them.
    double heldArea = 0;
    bool isWithinAny = false;
    eachBox([&](const Rect& box) {
        const Rect held{glm::max(box.min, around.min), glm::min(box.max, around.max)};
        heldArea += static_cast<double>(held.Width()) * held.Height();
        isWithinAny = true;
    });
    if (!isWithinAny)
        return;
    if (heldArea >= static_cast<double>(around.Width()) * around.Height() - LEAST_AREA)
        return addWhole();
    // A shape of one colour is cut whole: a box across a quad then leaves one polygon, not two. Where the corners'
    // colours differ they need not blend evenly across it, so each triangle is cut as it would be drawn.
    const bool isOneColour = std::all_of(corners.begin(), corners.end(),
                                         [&](const Corner& corner) { return corner.colour == corners[0].colour; });
    const std::span<const SDL_Vertex> shape = std::span(fan).first(corners.size());
    const bool isSquare = isOneColour && IsSquare(shape);
    eachBox([&](const Rect& box) {
        if (isSquare)
            AddCutSquare(shape, box);
        else if (isOneColour)
            AddCutShape(shape, box);
        else
            for (std::size_t i = 1; i + 1 < shape.size(); ++i)
                AddCutShape(std::array{shape[0], shape[i], shape[i + 1]}, box);
    });
}

void Painter::AddCutSquare(std::span<const SDL_Vertex> quad, const Rect& box)
{
    const auto point = [&](std::size_t corner) { return Vec2(quad[corner].position.x, quad[corner].position.y); };
    const auto uv = [&](std::size_t corner) { return Vec2(quad[corner].tex_coord.x, quad[corner].tex_coord.y); };
    const Vec2 origin = point(0);
    const Vec2 across = point(1) - origin;
    const Vec2 down = point(3) - origin;
    const Rect whole = Rect::Around(origin, {}).Including(Rect::Around(point(2), {}));
    const Rect kept{glm::max(whole.min, box.min), glm::min(whole.max, box.max)};
    if (kept.Width() <= 0 || kept.Height() <= 0)
        return;
    const auto vertex = [&](Vec2 at) {
        const float alongAcross = glm::dot(at - origin, across) / glm::dot(across, across);
        const float alongDown = glm::dot(at - origin, down) / glm::dot(down, down);
        const Vec2 texel = uv(0) + alongAcross * (uv(1) - uv(0)) + alongDown * (uv(3) - uv(0));
        return SDL_Vertex{{at.x, at.y}, quad[0].color, {texel.x, texel.y}};
    };
    const SDL_Vertex first = vertex(kept.min);
    const SDL_Vertex third = vertex(kept.max);
    vertices.insert(vertices.end(),
                    {first, vertex({kept.max.x, kept.min.y}), third, first, third, vertex({kept.min.x, kept.max.y})});
}

void Painter::AddCutShape(std::span<const SDL_Vertex> shape, const Rect& box)
{
    // Cut by each side of the box in turn, carrying the texture and the colour along each edge that is cut.
    struct Point {
        glm::vec2 at, uv;
        glm::vec4 colour;
    };
    // Each side of the box adds at most one corner to a convex shape; the room to spare is for corners that rounding
    // puts a hair out of line.
    constexpr std::size_t MOST = 2 * (MOST_CORNERS + 4);
    // Left unset, for only what is written is read, and this is done for many shapes a frame.
    std::array<std::array<Point, MOST>, 2> buffers; // NOLINT(cppcoreguidelines-pro-type-member-init)
    std::span<Point> points = buffers[0];
    std::span<Point> kept = buffers[1];
    std::size_t count = 0;
    for (const SDL_Vertex& corner : shape)
        points[count++] = {{corner.position.x, corner.position.y},
                           {corner.tex_coord.x, corner.tex_coord.y},
                           {corner.color.r, corner.color.g, corner.color.b, corner.color.a}};
    const std::array<std::pair<int, float>, 4> sides = {
        {{0, -box.min.x}, {1, -box.min.y}, {2, box.max.x}, {3, box.max.y}}};
    for (const auto& [side, limit] : sides) {
        const auto outside = [&](const Point& point) {
            const float along = side < 2 ? -point.at[side] : point.at[side - 2];
            return along - limit;
        };
        std::size_t keptCount = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Point& from = points[i];
            const Point& to = points[(i + 1) % count];
            const float a = outside(from);
            const float b = outside(to);
            if (keptCount + 2 > MOST)
                break;
            if (a <= 0)
                kept[keptCount++] = from;
            if ((a <= 0) != (b <= 0)) {
                const float share = a / (a - b);
                kept[keptCount++] = {glm::mix(from.at, to.at, share), glm::mix(from.uv, to.uv, share),
                                     glm::mix(from.colour, to.colour, share)};
            }
        }
        std::swap(points, kept);
        count = keptCount;
        if (count < 3)
            return;
    }
    const auto vertex = [](const Point& point) {
        // A mix of two bytes, so never negative: rounded as ToByte does.
        const auto byte = [](float part) {
            return static_cast<Uint8>(part + 0.5f); // NOLINT(bugprone-incorrect-roundings)
        };
        const SDL_Color colour{byte(point.colour.r), byte(point.colour.g), byte(point.colour.b), byte(point.colour.a)};
        return SDL_Vertex{{point.at.x, point.at.y}, colour, {point.uv.x, point.uv.y}};
    };
    const SDL_Vertex first = vertex(points[0]);
    SDL_Vertex last = vertex(points[1]);
    for (std::size_t i = 2; i < count; ++i) {
        const SDL_Vertex next = vertex(points[i]);
        vertices.insert(vertices.end(), {first, last, next});
        last = next;
    }
}

} // namespace corvane::engine
