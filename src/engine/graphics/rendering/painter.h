#pragma once

#include "engine/graphics/atlas/atlas.h"
#include "engine/graphics/rendering/screen_cells.h"
#include "engine/graphics/sprite.h"
#include "engine/math/colour.h"
#include "engine/math/fingerprint.h"
#include "engine/math/transform.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

struct SDL_Vertex;

namespace corvane::engine {

/// How a picture is laid on: multiplied by a colour, and covering what is beneath or adding to it.
struct Paint {
    Colour colour;
    bool additive = false;
};

/// Gathers triangles into batches for the renderer. Transforms lead to screen pixels.
/// Everything has premultiplied alpha, so covering and adding share a batch.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Colour colour;
    };

    /// A second picture of the screen: the kept one with what `shade` multiplies it by, as it would multiply the
    /// screen, laid instead of the first where that is all that would be drawn there.
    struct Shading {
        /// `shade` is not called again while this and the first picture's edition stay.
        std::uint64_t edition;
        std::function<void()> shade;
        /// In screen pixels, none overlapping another: where the second picture is laid, and where the first.
        const std::vector<Rect>* within;
        const std::vector<Rect>* elsewhere;
    };

    Painter(Driver& driver, int atlasPageSize);
    ~Painter();

    /// `viewport` is the screen's place in the window; around it are the side bars.
    void BeginFrame(const Rect& viewport, Colour background);
    void Flush();
    /// Flushes, and clears the screen if nothing was drawn on it.
    void EndFrame();
    /// Hands what is gathered so far to the driver, so that it can fill those pixels while the rest is gathered.
    void Submit();
    /// The batches of this frame so far.
    int BatchCount() const { return batchCount; }

    /// `transform` leads from the drawing's units.
    void DrawSprite(Sprite sprite, const Transform& transform, Paint paint);
    void DrawGlow(Sprite sprite, const Transform& transform, float strength);
    /// Stretches the `part` of a sprite, in its drawing's units, over `box`. `scale` is its pixels to a unit.
    void DrawSpritePart(Sprite sprite, const Rect& part, const Rect& box, const Transform& transform, float scale,
                        Paint paint);
    /// The share of a sprite that a hand sweeps, clockwise from the top.
    void DrawSpriteSector(Sprite sprite, float share, const Transform& transform, Paint paint);
    void DrawRegion(const Region& region, const Transform& transform, Paint paint);
    void FillRect(const Rect& box, const Transform& transform, Paint paint);
    /// Corners go round the quad. Their `uv` is not used.
    void FillQuad(std::array<Corner, 4> corners, bool additive = false);
    /// The same for opaque colours, and cheaper over a large area, since nothing is blended.
    void CoverQuad(std::array<Corner, 4> corners);
    /// A quad that is strongest along its middle and fades towards the sides 0-1 and 2-3.
    void FillSoftQuad(std::array<Corner, 4> corners, bool additive);
    /// A soft disc of light within -1 and 1.
    void DrawPool(const Transform& transform, Colour colour);

    /// In screen pixels; nothing lifts it.
    void SetClip(const std::optional<Rect>& box);
    const std::optional<Rect>& Clip() const { return clip; }
    /// While there are boxes, in screen pixels and none overlapping another, only what lies within them is drawn.
    /// Unlike a clip it is cut as it is gathered, so any number of boxes share a batch. Null lifts it.
    void SetCutout(const std::vector<Rect>* boxes) { cutout = boxes; }

    /// Until EndLightMap, what is drawn goes onto a map of `share` of the screen's size.
    void BeginLightMap(float share);
    void EndLightMap() { EndTarget(); }
    /// Multiplies what is on the screen by the light map; only `within` those boxes if they are given, in screen pixels
    /// and none overlapping another.
    void ApplyLightMap(const std::vector<Rect>* within = nullptr);
    /// Multiplies what lies beneath by the colours of the corners, which go round the quad. Cheaper over a large area
    /// than a picture, for nothing is sampled.
    void MultiplyQuad(std::array<Corner, 4> corners);

    /// Draws an opaque picture of many parts as one quad. `paint` makes it, with a transform into a picture of
    /// `resolution` pixels to a unit, and is not called again while `edition` stays. One such picture is kept.
    /// Each of the kept pictures below is kept apart from the others, and may hold this one.
    void DrawKept(std::uint64_t edition, const Rect& area, float resolution, const Transform& transform,
                  const std::function<void(const Transform&)>& paint);
    /// The same for the whole screen, made by `paint` over an opaque `background` as it would draw on the screen.
    /// Where it is laid, the screen need not have been cleared.
    void DrawKeptScreen(std::uint64_t edition, Colour background, const std::function<void()>& paint,
                        const Shading* shading = nullptr);
    /// The same for a second picture of the screen, laid only `within` those boxes, in screen pixels and none
    /// overlapping another. `within` must not be empty.
    void DrawKeptUnder(std::uint64_t edition, Colour background, const std::vector<Rect>& within,
                       const std::function<void()>& paint);
    /// The same for a picture of `size` pixels, larger than the screen, laid with its corner on the screen's pixel
    /// `corner`: what a pan shows of it. It must cover the screen.
    void DrawKeptPanorama(std::uint64_t edition, glm::ivec2 size, glm::ivec2 corner, Colour background,
                          const std::function<void()>& paint);
    /// The same for a second panorama, laid only `within` those boxes as DrawKeptUnder is.
    void DrawKeptPanoramaUnder(std::uint64_t edition, glm::ivec2 size, glm::ivec2 corner, Colour background,
                               const std::vector<Rect>& within, const std::function<void()>& paint);

    /// Draws what `paint` draws on the screen, from a picture of it while it draws the same: `paint` is first called
    /// only to look at what it would draw, and the picture is made on the second frame in a row on which that looks
    /// the same, and laid whenever it looks as the picture does, only where `paint` draws. `paint` must draw the same
    /// each time it is called, and only pictures of the atlas and plain colours. If a clip is set when this is called,
    /// or any of it adds to or multiplies what lies beneath, it is drawn afresh. One such picture is kept.
    void DrawKeptOverlay(const std::function<void()>& paint);
    /// Whether the last overlay was laid from its picture.
    bool LaidKeptOverlay() const { return laidKeptOverlay; }

    /// A colour as the driver is handed it, in four bytes, where it covers what lies beneath.
    static std::uint32_t Bytes(Colour colour);

    /// What is being drawn on, in the pixels that transforms lead to.
    Rect Area() const;

    Atlas& GetAtlas() { return atlas; }

    /// Draws a picture with an outline as only what lies within it, where the rest would be clear.
    bool isTrimming = true;

private:
    enum class Blend { Over, Replace, Multiply };

    /// A texture to draw on.
    struct Target {
        Texture texture;
        glm::ivec2 size{};
        /// Sampled between its pixels; else each is copied as it stands.
        bool isSmooth = true;
        bool wasMadeSmooth = true;
    };

    /// Makes `target` of `size` anew: `paint` over an opaque `background`, or over nothing at all.
    void PaintTarget(Target& target, glm::ivec2 size, std::optional<Colour> background,
                     const std::function<void()>& paint);
    /// While an overlay is only looked at: adds what a shape would draw to its look, and marks the cells it lies on.
    void AddToLook(SDL_Texture* texture, std::span<const Corner> corners, bool additive, Blend blend);
    /// Lays a kept picture or the light map over `box`, in screen pixels, only within the boxes of `within`.
    void LayWithin(const Target& target, const Rect& box, const std::vector<Rect>& within,
                   Blend blend = Blend::Replace);
    /// Makes `target` a picture of the screen anew if its edition has changed.
    void PaintScreenTarget(Target& target, std::optional<std::uint64_t>& madeEdition, std::uint64_t edition,
                           Colour background, const std::function<void()>& paint);
    void BeginTarget(Target& target, glm::ivec2 size);
    void EndTarget();
    /// Clears the screen if nothing has covered it yet this frame, but for `covered`.
    void ClearScreen(const std::optional<Rect>& covered = std::nullopt);
    /// Before a picture that covers the whole screen: only what the clip leaves of the screen is still cleared.
    void ClearAroundScreen();
    const Region& RegionOf(const SpriteEntry& entry, const std::vector<SpritePicture>& pictures, float scale);
    void AddBox(const Region& region, const Transform& transform, Paint paint, Blend blend);
    void AddQuad(SDL_Texture* texture, const std::array<Corner, 4>& corners, bool additive, Blend blend = Blend::Over);
    /// Corners go round a convex shape.
    void AddFan(SDL_Texture* texture, std::span<const Corner> corners, bool additive, Blend blend);
    /// Adds the part of a convex shape within `box`, in the pixels of the target.
    void AddCutShape(std::span<const SDL_Vertex> shape, const Rect& box);
    /// The same, more quickly, for a quad square to the target whose picture is laid evenly across it.
    void AddCutSquare(std::span<const SDL_Vertex> quad, const Rect& box);
    void ApplyViewport();
    /// Puts the batch so far in the renderer's queue, which is handed to the driver once it is long. The driver's
    /// thread does that while this one goes on.
    void Queue();
    /// Hands the renderer's queue to the driver, and what is drawn to its threads.
    void HandOver();

    Driver& driver;
    Atlas atlas;
    Target lightMap;
    Target keptPicture;
    std::optional<std::uint64_t> keptEdition;
    Target keptScreen;
    std::optional<std::uint64_t> keptScreenEdition;
    Target keptShaded;
    std::optional<std::uint64_t> keptShadedEdition;
    Target keptUnder;
    std::optional<std::uint64_t> keptUnderEdition;
    Target overlay;
    std::optional<std::uint64_t> overlayEdition;
    /// How the overlay looked when it was last looked at.
    std::optional<std::uint64_t> lastOverlayLook;
    /// While the overlay is only looked at, no shape reaches the renderer.
    bool isLooking = false;
    /// What the overlay draws, as it is looked at.
    Fingerprint overlayLook;
    /// Nothing of the overlay adds to or multiplies what lies beneath, which a picture of it cannot do.
    bool isOverlayLayable = true;
    bool laidKeptOverlay = false;
    /// The overlay's picture is being made.
    bool isOverlayShifted = false;
    ScreenCells overlayCells;
    std::vector<bool> isOverlayCellDrawn;
    Target panorama;
    std::optional<std::uint64_t> panoramaEdition;
    Target panoramaUnder;
    std::optional<std::uint64_t> panoramaUnderEdition;
    /// What is being drawn on, innermost last; the screen when there is none.
    std::vector<const Target*> targets;
    const std::vector<Rect>* cutout = nullptr;
    Rect viewport;
    /// The screen is cleared only once something is drawn on it, for a picture laid over all of it needs no clearing.
    std::optional<Colour> pendingClear;
    /// Hands the driver's queue to its rasteriser without waiting. Null where the driver has none to call.
    void (*flushDriver)() = nullptr;
    /// From screen pixels to those of what is being drawn on.
    Vec2 targetScale{1, 1};
    std::optional<Rect> clip;
    std::vector<SDL_Vertex> vertices;
    /// In the renderer's queue since it was last handed to the driver.
    std::size_t cornersQueued = 0;
    /// Some of the batch is in the renderer's queue.
    bool isBatchQueued = false;
    SDL_Texture* batchTexture = nullptr;
    Blend batchBlend = Blend::Over;
    int batchCount = 0;
};

} // namespace corvane::engine
