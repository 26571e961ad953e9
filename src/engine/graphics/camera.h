#pragma once

#include "engine/math/colour.h"
#include "engine/math/transform.h"
#include "engine/scene/node.h"

namespace corvane::engine {

/// Looks at the world from its position. A scene has one, or else no world is drawn.
class Camera : public Node {
public:
    Camera();

    static Camera* Main();

    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 point) const;
    Transform WorldTransformToScreen() const;
    /// The part of the world that is in view.
    Rect View() const;

    /// Half the height of the view, in world units.
    float size = 1;
    /// How far in front of the world the ear is, as a negative number. It does not change the picture.
    float depth = -1;
    Colour background = Colour::Hex(0x000000);

    /// The light where no pool falls. White leaves the world as it is painted.
    Colour ambient;
    /// Multiplies the ambient light towards the corners of the screen.
    Colour vignette;
    /// Some pool darkens the world, so the light map is drawn even while the ambient and the vignette are white.
    bool isOvercast = false;
    /// How strongly windows, flames and eyes glow, from 0 to 1.
    float glow = 0;
};

} // namespace corvane::engine
