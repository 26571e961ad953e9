#pragma once

#include "engine/math/colour.h"
#include "engine/scene/node.h"

namespace corvane::engine {

/// A soft pool of light on the light map, a 4:3 ellipse. Its strength is `intensity` times its colour's alpha.
class Light : public Node {
public:
    /// `radius` is half the pool's width, in world units.
    Light(Colour colour, float radius);
    ~Light() override;

    Colour colour;
    float radius;
    float intensity = 1;

private:
    friend class WorldRenderer;

    /// In the order they were made, which is the order they are drawn in.
    static inline std::vector<Light*> all;
};

} // namespace corvane::engine
