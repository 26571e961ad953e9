#pragma once

#include "engine/math/colour.h"
#include "engine/scene/node.h"

namespace corvane::engine {

/// Something in the world that the camera sees. Drawables are sorted by layer, then from the highest y to the
/// lowest, then in the order they were made.
class Drawable : public Node {
public:
    int layer = 0;
    /// Added to the world y by which it is sorted: negative brings it forward.
    float sortOffset = 0;
    /// Multiplies the picture.
    Colour colour;
    /// Unlit things are drawn after the light map, over everything that is lit.
    bool lit = true;
    /// Adds its light to what lies beneath instead of covering it.
    bool additive = false;
};

} // namespace corvane::engine
