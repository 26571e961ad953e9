/*
 * Scales a widget's vertical position once, as it starts, by the reference aspect ratio over the
 * actual one.
 */
#include "core/kit/canvas_position_offset.h"

#include "engine/platform/screen.h"

namespace corvane {

void CanvasPositionOffset::OnStart()
{
    const auto aspectOf = [](Vec2 size) { return size.x / size.y; };
    // With a reference aspect of 2 and a screen of 1.6, a y of 100 becomes 125.
    position.y *= aspectOf(engine::Screen::REFERENCE_SIZE) / aspectOf(engine::Screen::Size());
}

} // namespace corvane
