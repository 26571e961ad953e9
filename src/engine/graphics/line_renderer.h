#pragma once

#include "engine/graphics/drawable.h"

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

private:
    void Draw(Painter& painter, const Transform& toScreen) const override;
};

} // namespace corvane::engine
