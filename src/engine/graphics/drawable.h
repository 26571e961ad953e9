#pragma once

#include "engine/math/colour.h"
#include "engine/math/transform.h"
#include "engine/scene/node.h"

namespace corvane::engine {

class Painter;

/// Something in the world that the camera sees. Drawables are sorted by layer, then from the highest y to the
/// lowest, then in the order they were made.
class Drawable : public Node {
public:
    Drawable();
    ~Drawable() override;

    /// From the node's own space into the world.
    Transform WorldTransform() const;

    int layer = 0;
    /// Added to the world y by which it is sorted: negative brings it forward.
    float sortOffset = 0;
    /// Multiplies the picture.
    Colour colour;
    /// Unlit things are drawn after the light map, over everything that is lit.
    bool lit = true;
    /// Adds its light to what lies beneath instead of covering it.
    bool additive = false;
    /// Land, trees, buildings: what seldom changes. While the camera is still it is kept in a picture of its own
    /// between frames, and drawn afresh only where something passes behind it. It must then say what it looks like
    /// in `Appearance`.
    bool isScenery = false;

private:
    friend class WorldRenderer;

    /// In its own space; nothing if it should never be culled.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
    /// Whether it will draw nothing this frame. Asked only of one that is never culled, which then lies nowhere on the
    /// screen.
    virtual bool DrawsNothing() const { return false; }
    /// `toScreen` leads from its own space, y up, to screen pixels.
    virtual void Draw(Painter& painter, const Transform& toScreen) const = 0;
    /// Whether it has windows, flames or eyes that shine at night.
    virtual bool Glows() const { return false; }
    virtual void DrawGlow(Painter& painter, const Transform& toScreen, float strength) const {}
    /// In its own space, what it covers with opaque colours whenever it is drawn; nothing if it has no such part.
    virtual std::optional<Rect> OpaqueBounds() const { return std::nullopt; }
    /// Changes whenever its picture does, other than by its transform, its colour or the strength of its glow.
    virtual std::uint64_t Appearance() const { return 0; }

    static inline std::vector<Drawable*> all;
    static inline std::uint64_t madeSoFar = 0;

    std::size_t placeInAll;
    std::uint64_t serial = madeSoFar++;
};

} // namespace corvane::engine
