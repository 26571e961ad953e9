#pragma once

#include "core/touch/touch_button.h"
#include "engine/scene/collider.h"

namespace corvane {

/// Makes its parent tappable in the world. InWorldTouchHandler brings it the touches.
class WorldButton : public TouchButton {
public:
    /// `area` is around the parent's position, in world units. Where areas overlap the higher priority wins, and
    /// among equals the nearer centre.
    explicit WorldButton(const Rect& area, int priority = 0);

    /// The button that a tap on this point of the world would reach.
    static WorldButton* At(Vec2 point);

    void SetArea(const Rect& area) { collider.box = area; }
    Rect WorldBounds() const { return collider.WorldBounds(); }

private:
    engine::Collider& collider;
};

} // namespace corvane
