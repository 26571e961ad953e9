#pragma once

#include "engine/math/colour.h"
#include "engine/scene/node.h"

namespace corvane::engine {

/// A soft pool of light on the light map, a 4:3 ellipse. Its strength is `intensity` times its colour's alpha.
class Light : public Node {
public:
    /// `radius` is half the pool's width, in world units.
    Light(Colour colour, float radius);

    Colour colour;
    float radius;
    float intensity = 1;
};

} // namespace corvane::engine
