/*
 * Connects the widget tree to the screen: painting, hit tests and the search for opaque bars each
 * refresh the boxes and then walk the tree with a transform from reference units to pixels. A
 * touch is bound to the widget it begins on by an entry in `holds`, and its later phases go there
 * until it ends, is cancelled or passes to a scroll view.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace corvane::engine {

namespace {

Ref<Canvas> mainCanvas;

} // namespace

Canvas::Canvas()
{
    // The canvas made last is the main one, which Covers asks.
    mainCanvas = this;
}

Canvas* Canvas::Main()
{
    return mainCanvas;
}

bool Canvas::Covers(Vec2 pixel)
{
    return mainCanvas && mainCanvas->WidgetAt(pixel);
}

float Canvas::PixelScale()
{
    // The smaller ratio wins: at 1.5 times the reference width but just its height the scale is 1,
    // and the canvas is wider instead.
    const Vec2 fit = Screen::Size() / Screen::REFERENCE_SIZE;
    return std::min(fit.x, fit.y);
}

Widget* Canvas::WidgetAt(Vec2 pixel)
{
    RefreshBox();
    return IsActive() ? HitTree(pixel, Transform::Of({}, Vec2(PixelScale()))) : nullptr;
}

void Canvas::Paint(Painter& painter) const
{
    RefreshBox();
    if (IsActive())
        PaintTree(painter, Transform::Of({}, Vec2(PixelScale())), 1);
}

Rect Canvas::UncoveredBand() const
{
    Rect seen{{}, Screen::Size()};
    RefreshBox();
    if (IsActive())
        NarrowByOpaque(Transform::Of({}, Vec2(PixelScale())), 1, seen);
    return seen;
}

void Canvas::RoutePointers()
{
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::Began)
            Begin(touch);
        else if (const auto hold = std::ranges::find(holds, touch.id, &Hold::touchId); hold != holds.end())
            Continue(touch, *hold);
        // Finished holds are cleared here and not in Continue, which still has a reference into
        // the vector.
        std::erase_if(holds, [](const Hold& hold) { return !hold.widget; });
    }
    if (Widget* pointedAt = Input::Wheel() != 0 ? WidgetAt(Input::Pointer()) : nullptr) {
        auto* view = dynamic_cast<ScrollView*>(pointedAt);
        if (view || (view = pointedAt->Ancestor<ScrollView>()))
            view->Turn(Input::Wheel());
    }
}

void Canvas::Begin(const Touch& touch)
{
    Widget* widget = WidgetAt(touch.position);
    // A widget belongs to one finger at a time; a second one on it is ignored until it lifts and
    // presses again.
    if (!widget || std::ranges::any_of(holds, [widget](const Hold& hold) { return hold.widget == widget; }))
        return;
    holds.push_back({touch.id, touch.position, widget});
    widget->OnPointerDown(touch);
}

void Canvas::Continue(const Touch& touch, Hold& hold)
{
    Widget* widget = hold.widget;
    if (!widget)
        return;
    // A widget must not fire if the finger has slid off it, or beneath an overlay that has covered it since the press.
    const Vec2 pixel = touch.isDrag ? touch.position : hold.start;
    const auto isMissed = [&] { return !widget->followsDrags && WidgetAt(pixel) != widget; };
    const bool ends = touch.phase == Touch::Phase::Ended;
    if (!widget->IsActive() || touch.phase == Touch::Phase::Cancelled || (ends && isMissed())) {
        // Cleared ahead of the callback, so that CancelPointers, if called from there, does not
        // cancel the widget twice.
        hold.widget = nullptr;
        widget->OnPointerCancel();
    } else if (ends) {
        hold.widget = nullptr;
        widget->OnPointerUp(touch);
    } else {
        // A drag on a widget that does not follow drags belongs to the scroll view around it: the
        // widget is cancelled and the view gets this move.
        if (Widget* view = touch.isDrag && !widget->followsDrags ? widget->Ancestor<ScrollView>() : nullptr) {
            hold.widget = view;
            widget->OnPointerCancel();
        }
        hold.widget->OnPointerMove(touch);
    }
}

void Canvas::CancelPointers()
{
    // The list is emptied first, so callbacks may change `holds` without disturbing the loop.
    for (const Hold& hold : std::exchange(holds, {}))
        if (hold.widget)
            hold.widget->OnPointerCancel();
}

} // namespace corvane::engine
