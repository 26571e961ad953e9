/*
 * Shows a value as a filled groove and, with a handle, turns touches into values. The setters keep
 * the value within 0 and the maximum, Arrange turns it into boxes at the next layout, and
 * OnPointerMove does the reverse for a finger.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace corvane::engine {

Slider::Slider(const Look& look)
    : look(look), track(Add<Image>(look.track)), filling(Add<Image>(look.fill)), handle(Add<Image>(look.handle))
{
    takesTouches = followsDrags = static_cast<bool>(look.handle);
    SetFillColour(look.fillColour);
}

void Slider::SetValue(float newValue)
{
    value = std::clamp(newValue, 0.0f, maxValue);
}

void Slider::SetMaxValue(float newMaxValue)
{
    maxValue = std::max(newMaxValue, 0.0f);
    // Clamps the old value again, as the maximum may have dropped below it.
    SetValue(value);
}

void Slider::SetFillColour(Colour colour)
{
    filling.colour = colour;
}

void Slider::Arrange(std::span<Widget* const> shown) const
{
    Widget::Arrange(shown);
    const Vec2 size = box.Size();
    const float share = maxValue > 0 ? value / maxValue : 0;
    const Rect groove = Rect::Around(size / 2.0f, {size.x, look.trackHeight > 0 ? look.trackHeight : size.y});
    // The knob stays half its width inside both ends: 20 wide on a slider of 200, its centre runs
    // from 10 to 190.
    const Vec2 knob(Lerp(look.handleSize.x / 2, size.x - look.handleSize.x / 2, share), size.y / 2);
    Rect filled = groove.Grown(-look.inset);
    // The least that is shown is a whole dot.
    const float end = look.handle ? knob.x : Lerp(filled.min.x, filled.max.x, share);
    filled.max.x = share > 0 ? std::max(end, filled.min.x + filled.Height()) : filled.min.x;
    SetBox(track, groove);
    SetBox(filling, filled);
    SetBox(handle, Rect::Around(knob, look.handleSize));
}

void Slider::OnPointerMove(const Touch& touch)
{
    const Rect area = ScreenRect();
    const float margin = look.handleSize.x / 2 * Canvas::PixelScale();
    const float before = value;
    // Undoes the knob's mapping with the same margin, in screen pixels. The floor of 1 keeps a
    // slider no wider than its handle from dividing by zero.
    SetValue(maxValue * (touch.position.x - area.min.x - margin) / std::max(area.Width() - 2 * margin, 1.0f));
    if (value != before)
        dragged.Raise(value);
}

} // namespace corvane::engine
