#pragma once

#include "core/engine_names.h"
#include "engine/graphics/sprite.h"

namespace corvane {

namespace engine {
class SpriteRenderer;
}
class WorldButton;

/// A picture in the tutorial's settlement that can be tapped: the main base, the heap or a plot.
class MockBuilding : public Node {
public:
    /// Its button covers the picture, and starts closed.
    MockBuilding(Vec2 place, Sprite sprite, int layer);

    /// Just above the picture, relative to the building.
    Vec2 Top() const;

    engine::SpriteRenderer& image;
    WorldButton& button;
};

} // namespace corvane
