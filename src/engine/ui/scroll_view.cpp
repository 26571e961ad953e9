/*
 * Scrolls a column of children inside a clipped view. Drags, wheel notches and Reveal move
 * `offset` without regard to its limits; Arrange clamps it at the next layout and places the
 * content and the bar from it. OnUpdate carries the last drag speed on as a glide once the finger
 * is up.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace corvane::engine {

namespace {

constexpr float BAR_WIDTH = 8;
constexpr float PIXELS_PER_NOTCH = 140;
/// The share of its speed that a glide keeps for a second.
constexpr float GLIDE_RETENTION = 0.02f;
constexpr float SLOWEST_GLIDE = 10;

} // namespace

ScrollView::ScrollView(float gap, Colour barColour)
    : content(Add<Stack>(Stack::Direction::Column, gap)), bar(Add<Image>(barColour))
{
    takesTouches = clipsChildren = followsDrags = true;
}

void ScrollView::ScrollToTop()
{
    offset = speed = 0;
}

void ScrollView::Reveal(const Widget& descendant)
{
    const Rect view = ScreenRect();
    const Rect wanted = descendant.ScreenRect();
    // The lower overhang is scrolled away, but never past the descendant's top. 30 below the view
    // gives 30, 40 above it gives -40, and one taller than the view ends with its top in line.
    // Screen pixels become reference pixels.
    offset += std::min(std::max(wanted.max.y - view.max.y, 0.0f), wanted.min.y - view.min.y) / Canvas::PixelScale();
    speed = 0;
}

void ScrollView::Turn(float notches)
{
    offset -= notches * PIXELS_PER_NOTCH;
    speed = 0;
}

Vec2 ScrollView::PreferredSize(float width) const
{
    return content.PreferredSize(width);
}

void ScrollView::Arrange(std::span<Widget* const>) const
{
    const Vec2 view = box.Size();
    const float height = std::max(content.PreferredSize(view.x).y, view.y);
    offset = std::clamp(offset, 0.0f, height - view.y);
    SetBox(content, {{0, -offset}, {view.x, height - offset}});

    // A view of 400 on a content of 1000 gives 0.4, so at the full offset of 600 the bar spans 240
    // to 400. A share of 0 leaves the bar without height.
    const float share = height > view.y + 1 ? view.y / height : 0;
    SetBox(bar, {{view.x - BAR_WIDTH, offset * share}, {view.x, (offset + view.y) * share}});
}

void ScrollView::OnUpdate()
{
    if (isHeld || std::abs(speed) < SLOWEST_GLIDE)
        return;
    offset += speed * Time::RealDelta();
    // The power makes the slowing independent of the frame rate.
    speed *= std::pow(GLIDE_RETENTION, Time::RealDelta());
}

void ScrollView::OnPointerMove(const Touch& touch)
{
    const float step = -touch.delta.y / Canvas::PixelScale();
    isHeld = true;
    offset += step;
    // Fingers report unevenly, so the glide takes a mean of the last few frames.
    if (Time::RealDelta() > 0)
        speed = Lerp(speed, step / Time::RealDelta(), 0.5f);
}

} // namespace corvane::engine
