/*
 * Gives a button a collider on the TAPS layer, and finds the button above the collider hit at a
 * point of the world.
 */
#include "core/touch/world_button.h"

#include "core/constants/layers.h"

namespace corvane {

WorldButton::WorldButton(const Rect& area, int priority) : collider(Add<engine::Collider>(CollisionLayer::TAPS, area))
{
    collider.priority = priority;
}

WorldButton* WorldButton::At(Vec2 point)
{
    const engine::Collider* hit = engine::Collider::At(point, CollisionLayer::TAPS);
    return hit ? hit->Ancestor<WorldButton>() : nullptr;
}

} // namespace corvane
