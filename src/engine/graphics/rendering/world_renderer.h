#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/rendering/screen_cells.h"
#include "engine/math/fingerprint.h"

namespace corvane::engine {

class Camera;

/// Draws what a camera sees: the lit things in order, the light map over them, their glow, then the unlit things.
/// While the scenery looks the same from one frame to the next it is kept in a picture of its own, and only what
/// moves is drawn over it, with the scenery afresh where something passes behind it; there what lies beneath all
/// that moves comes from a second picture, of that alone. While the camera pans at one zoom, the scenery comes in
/// the same way from larger pictures, laid where the pan has moved them.
class WorldRenderer {
public:
    void Draw(Painter& painter, const Camera& camera);
    /// Whether the last picture was drawn over the kept scenery, still or panned.
    bool DrewOverKeptScenery() const { return drewOverKeptScenery || drewOverPanorama; }

    /// Without, every frame is drawn afresh: the same picture, more slowly.
    bool keepsScenery = true;

private:
    /// A glow must be hidden by what stands in front of it, and must not be darkened by the night.
    enum class Glow {
        None,
        /// Drawn in its turn, and again on the light map to keep the night off it.
        InTurn,
        /// Too fine for the light map, and too small to be noticed through a tree: drawn over everything.
        OnTop,
    };

    /// Which of the lit things a pass draws.
    enum class Pass {
        Everything,
        Scenery,
        /// What moves, and the scenery where something passes behind it.
        OverKeptScenery,
        /// The scenery beneath all that moves and is lit, which is the same wherever anything passes.
        Under,
    };

    /// Something to draw this frame. What is read of a drawable again and again is kept here too, for the drawables lie
    /// all over memory.
    struct Item {
        const Drawable* drawable;
        Transform toScreen;
        Glow glow;
        /// With its halo; nothing if it is never culled.
        std::optional<Rect> onScreen;
        /// The cells that it lies on.
        ScreenCells::Span cells{};
        int layer = 0;
        bool lit = true;
        bool isScenery = false;
    };

    /// Where an item comes in the order of drawing.
    struct Turn {
        /// Unlit, layer and y, packed so that one comparison orders them.
        std::uint64_t rank;
        std::uint64_t serial;
        std::size_t item;

        bool operator<(const Turn& other) const
        {
            return rank != other.rank ? rank < other.rank : serial < other.serial;
        }
    };

    /// A picture of the scenery around the view, at the camera's zoom.
    struct Panorama {
        /// From the world to the picture's pixels. It differs from the camera's only in where it leads.
        Transform toPicture;
        glm::ivec2 size{};
        /// Of the scenery in it, when it was last looked at.
        std::optional<std::uint64_t> look;
    };

    /// How the scenery looks: all of it, and only that beneath a layer, which is the same for any layer above the same
    /// scenery.
    struct Looks {
        std::uint64_t whole;
        std::uint64_t under;
    };

    static Glow GlowOf(const Camera& camera, const Drawable& drawable, const std::optional<Rect>& bounds);
    /// Of the scenery among `items`: `under` is of that beneath `layer`, and of all of it if no layer is given.
    static Looks SceneryLooks(const Camera& camera, const std::vector<Item>& items, std::optional<int> layer);
    /// Puts `gathered` in the order of drawing, into `ordered`.
    void Order(std::vector<Item>& ordered);
    void Gather(const Camera& camera);
    /// `isShaded` if the night is laid over the lit things.
    void DrawLit(Painter& painter, const Camera& camera, bool isShaded);
    /// What moves, over the kept scenery, and the scenery again where something passes behind it. What lies beneath
    /// all that moves comes there from a picture of its own, of the screen or, `isPanned`, of the panorama, which
    /// looks as `under` tells.
    void DrawOverKept(Painter& painter, const Camera& camera, bool isPanned, std::uint64_t under);
    /// Returns false, having drawn nothing, unless the scenery looks as it did on the frame before and what passes
    /// behind it can be told.
    bool DrawOverPanorama(Painter& painter, const Camera& camera);
    /// Where the panorama's corner lies on the screen, in whole pixels if `offset` is given the rest.
    glm::ivec2 PanoramaCorner(const Transform& toScreen, Vec2* offset = nullptr) const;
    /// Gathers the scenery that the panorama holds, in the order of drawing, and returns how it looks.
    Looks GatherPanorama(const Camera& camera);
    void DrawPanorama(Painter& painter, const Camera& camera, bool onlyUnder) const;
    /// Marks the cells where something passes behind the scenery, and returns false if that cannot be told.
    bool FindWhatPassesBehind();
    /// Finds the cells where no light falls and nothing that is lit moves, and returns false if there are none.
    bool FindQuiet();
    bool IsBehindAnything(const Item& item) const;
    bool IsUnder(const Item& item) const { return item.isScenery && lowestMoving && item.layer < *lowestMoving; }
    void DrawItems(Painter& painter, bool lit, float glow, Pass pass = Pass::Everything) const;
    void DrawGlows(Painter& painter, Glow kind, float strength) const;
    /// Draws the light map, and marks the cells where it holds more than the ambient light.
    void DrawLightMap(Painter& painter, const Camera& camera);
    /// Multiplies the screen by the light map where it holds more than the ambient light, and elsewhere by the ambient
    /// light alone, which is the same and cheaper, but for where that was laid with the kept scenery.
    void ApplyLight(Painter& painter, const Camera& camera) const;

    /// In the order of drawing.
    std::vector<Item> items;
    std::optional<Panorama> panorama;
    /// With their transforms into it, in the order of drawing.
    std::vector<Item> panoramaItems;
    /// As they are gathered, before they are put in order.
    std::vector<Item> gathered;
    std::vector<Turn> turns;
    std::optional<std::uint64_t> lastScenery;
    /// Where the camera led on the frame before.
    std::optional<Transform> lastToScreen;
    /// Still: the picture of the screen.
    bool drewOverKeptScenery = false;
    bool drewOverPanorama = false;
    /// In which what passes behind the scenery is found, and what a light lies on.
    ScreenCells grid;
    std::vector<bool> isCellBehind;
    /// The same cells, joined into boxes.
    std::vector<Rect> behind;
    /// The cells where the light map holds a light or a glow, and the boxes of those that do and of those that do not.
    std::vector<bool> isCellLit;
    std::vector<Rect> litBoxes;
    std::vector<Rect> unlitBoxes;
    /// Still, at night: the cells where the night was laid with the kept scenery, those where it was not, and those
    /// of the latter where no light falls. Nothing is quiet on any other frame.
    std::vector<Rect> quietBoxes;
    std::vector<Rect> stirredBoxes;
    std::vector<Rect> dimBoxes;
    /// In screen pixels, what the scenery drawn afresh covers with opaque colours whatever lay there before.
    std::optional<Rect> coveredOnScreen;
    /// The lowest layer of the lit things that move.
    std::optional<int> lowestMoving;
    /// Whether the scenery beneath all that moves has been laid from its picture where something passes behind.
    bool isUnderLaid = false;
};

} // namespace corvane::engine
