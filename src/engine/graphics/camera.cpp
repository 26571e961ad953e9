/*
 * Converts between world units and screen pixels around the position of a camera; the one
 * constructed last becomes Main.
 */
#include "engine/graphics/camera.h"

#include "engine/platform/screen.h"

namespace corvane::engine {

namespace {

Ref<Camera> mainCamera;

} // namespace

Camera::Camera()
{
    mainCamera = this;
}

Camera* Camera::Main()
{
    return mainCamera;
}

Transform Camera::WorldTransformToScreen() const
{
    // With size 5 and a screen 1000 pixels high, a unit is 100 pixels; y is negated because it
    // runs down the screen.
    const Vec2 pixelsPerUnit = Vec2(1, -1) * Screen::Size().y / (2 * size);
    return Transform::Of(Screen::Size() / 2.0f - position * pixelsPerUnit, pixelsPerUnit);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const
{
    return position + (pixel - Screen::Size() / 2.0f) * Vec2(1, -1) * (2 * size / Screen::Size().y);
}

Vec2 Camera::WorldToScreen(Vec2 point) const
{
    return WorldTransformToScreen()(point);
}

Rect Camera::View() const
{
    return Rect::Around(position, Screen::Size() * (2 * size / Screen::Size().y));
}

} // namespace corvane::engine
