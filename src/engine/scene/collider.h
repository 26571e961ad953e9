#pragma once

#include "engine/math/rect.h"
#include "engine/scene/node.h"

namespace corvane::engine {

/// A box in the world that point tests and rays can find while it is switched on. Its parent is what was hit.
class Collider : public Node {
public:
    struct Hit {
        Collider* collider = nullptr;
        Vec2 point{};
    };

    /// The game gives the layers their meaning.
    Collider(int layer, Rect box);
    ~Collider() override;

    /// Of the colliders on `layer` under `point`: the one of the highest priority, and of those the one whose
    /// centre is nearest.
    static Collider* At(Vec2 point, int layer);
    /// Every collider on `layer` that the way from `from` to `to` meets, the nearest first.
    static std::vector<Hit> Along(Vec2 from, Vec2 to, int layer);

    Rect WorldBounds() const;

    /// In the node's own space. It is moved and scaled with the node, but not rotated.
    Rect box;
    int priority = 0;

private:
    static inline std::vector<Collider*> all;

    int layer;
};

} // namespace corvane::engine
