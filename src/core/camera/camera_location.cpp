/*
 * Turns a box of the world into an orthographic camera size, which is half the visible height,
 * using the screen's present shape.
 */
#include "core/camera/camera_location.h"

#include "engine/platform/screen.h"

namespace corvane {

namespace {

// The size at which the view is exactly `width` wide. On a screen of 1920 by 1080 a width of 16
// gives 16 * 1080 / 1920 / 2 = 4.5.
float SizeForWidth(float width)
{
    const Vec2 screen = engine::Screen::Size();
    return width * screen.y / screen.x / 2;
}

} // namespace

float SizeInside(Vec2 extent)
{
    // The tighter side decides. For a box of 16 by 10 on that screen the height allows 5 but the
    // width 4.5, so the result is 4.5; SizeAround gives 5.
    return std::min(extent.y / 2, SizeForWidth(extent.x));
}

float SizeAround(Vec2 extent)
{
    return std::max(extent.y / 2, SizeForWidth(extent.x));
}

} // namespace corvane
