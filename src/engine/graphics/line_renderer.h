#pragma once

#include "engine/graphics/drawable.h"
#include "engine/math/gradient.h"

namespace corvane::engine {

/// A smooth-edged line through points in the node's own space.
class LineRenderer : public Drawable {
public:
    /// Replaces the points with a closed circle around the node.
    void SetCircle(float radius);

    std::vector<Vec2> points;
    /// In world units, whatever the node's scale; never drawn thinner than a pixel.
    float width = 0.005f;
    bool closed = false;
    /// Multiplies `colour` along the line, by its length: 0 at the first point and 1 at the last, or back at the first
    /// for a closed line. Without keys it changes nothing.
    Gradient gradient;

private:
    struct Corner {
        Vec2 point;
        Colour colour;
    };

    /// The corners on the screen with their colours.
    std::vector<Corner> Shaded(const std::vector<Vec2>& path) const;
    void Draw(Painter& painter, const Transform& toScreen) const override;
};

} // namespace corvane::engine
