/*
 * Works out where widgets stand, and paints, hit-tests and measures their tree. A parent's Arrange
 * writes each shown child's `box`, and ToParent turns that box into a transform, so every walk
 * down the tree arranges the children before it visits them. Questions asked from outside, such as
 * Size or ScreenRect, first refresh the boxes from the root down. The boxes are a mutable cache,
 * which is why const methods can change them.
 */
#include "engine/ui/widget.h"

#include "engine/graphics/rendering/painter.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace corvane::engine {

Widget* Widget::ParentWidget() const
{
    return dynamic_cast<Widget*>(Parent());
}

std::vector<Widget*> Widget::ShownChildren() const
{
    std::vector<Widget*> shown;
    for (const auto& child : Children())
        if (auto* widget = child->IsActiveSelf() ? dynamic_cast<Widget*>(child.get()) : nullptr)
            shown.push_back(widget);
    return shown;
}

Rect Widget::PlaceIn(Vec2 room) const
{
    Rect place{room * placement.anchorMin + placement.offsetMin, room * placement.anchorMax + placement.offsetMax};
    if (fitsHeight) {
        const float anchor = (placement.anchorMin.y + placement.anchorMax.y) / 2;
        // The height changes around the anchor: 40 more at anchor 0 all go below, at 1 all above,
        // and at 0.5 they split into 20 and 20. Negative growth shrinks the box the same way.
        const float growth = PreferredSize(place.Width()).y - place.Height();
        place.min.y -= growth * anchor;
        place.max.y += growth * (1 - anchor);
    }
    return place;
}

void Widget::Arrange(std::span<Widget* const> shown) const
{
    for (const Widget* child : shown)
        child->box = child->PlaceIn(box.Size());
}

void Widget::RefreshBox() const
{
    const Widget* above = ParentWidget();
    if (!above) {
        box = {{}, Screen::Size() / Canvas::PixelScale()};
        return;
    }
    // The parent's box must be right first, since Arrange divides it among the children. This
    // widget's own box is set as a side effect of that call.
    above->RefreshBox();
    // One that is switched off is in nobody's arrangement, but may still be asked for its size.
    if (IsActiveSelf())
        above->Arrange(above->ShownChildren());
    else
        box = PlaceIn(above->box.Size());
}

Transform Widget::ToParent() const
{
    // The box's centre is moved to the origin first, so that scale and rotation turn about it;
    // then it goes to its place plus `position`.
    return Transform::Of(box.Centre() + position, scale, -rotation) * Transform{-box.Extents()};
}

Transform Widget::ToScreen() const
{
    const Widget* above = ParentWidget();
    return (above ? above->ToScreen() : Transform::Of({}, Vec2(Canvas::PixelScale()))) * ToParent();
}

Vec2 Widget::Size() const
{
    RefreshBox();
    return box.Size();
}

Rect Widget::ScreenRect() const
{
    const Rect own{{}, Size()};
    return ToScreen()(own);
}

bool Widget::IsInView() const
{
    // One pixel less on each side, so that a widget that merely touches an edge does not count as
    // seen.
    const Rect inner = ScreenRect().Grown(-1);
    const Widget* root = this;
    for (const Widget* widget = this; widget; widget = widget->ParentWidget()) {
        if (widget->opacity <= 0 || (widget->clipsChildren && !widget->ScreenRect().Overlaps(inner)))
            return false;
        root = widget;
    }
    return IsActive() && root == Canvas::Main() && inner.Overlaps({{}, Screen::Size()});
}

Vec2 Widget::PreferredSize(float width) const
{
    Vec2 size{};
    for (const Widget* child : ShownChildren()) {
        const Placement& place = child->placement;
        const Vec2 span = place.anchorMax - place.anchorMin;
        const Vec2 offsets = place.offsetMax - place.offsetMin;
        const Vec2 wanted = child->PreferredSize(width * span.x + offsets.x);
        for (int axis = 0; axis < 2; ++axis) {
            const float fixed = axis == 1 && child->fitsHeight ? wanted.y : offsets[axis];
            // Reverses PlaceIn: a child that spans the whole parent with insets of 10 on both
            // sides has offsets of -20, so a wish for 100 asks for 120. Without a span the
            // parent's size has no influence, and the offsets alone give the child's size.
            size[axis] = std::max(size[axis], span[axis] > 0 ? (wanted[axis] - offsets[axis]) / span[axis] : fixed);
        }
    }
    return size;
}

void Widget::PaintTree(Painter& painter, const Transform& parentToScreen, float parentOpacity) const
{
    const float alpha = parentOpacity * Clamp01(opacity);
    if (alpha <= 0)
        return;
    const Transform toScreen = parentToScreen * ToParent();
    const Rect own{{}, box.Size()};
    const Rect onScreen = toScreen(own);
    const std::optional<Rect> outerClip = painter.Clip();
    const Rect visible = outerClip.value_or(Rect{{}, Screen::Size()});
    // Outside the visible area only the widget's own drawing is skipped, as its children may reach
    // back into view, unless it clips them.
    if (onScreen.Overlaps(visible))
        Draw(painter, toScreen, own, alpha);
    else if (clipsChildren)
        return;

    if (clipsChildren)
        painter.SetClip(Rect{glm::max(onScreen.min, visible.min), glm::min(onScreen.max, visible.max)});
    const std::vector<Widget*> shown = ShownChildren();
    Arrange(shown);
    for (const Widget* child : shown)
        child->PaintTree(painter, toScreen, alpha);
    // Siblings painted later must not inherit this clip, so the one found on entry is put back.
    if (clipsChildren)
        painter.SetClip(outerClip);
}

void Widget::NarrowByOpaque(const Transform& parentToScreen, float parentOpacity, Rect& seen) const
{
    const float alpha = parentOpacity * Clamp01(opacity);
    if (alpha <= 0)
        return;
    const Transform toScreen = parentToScreen * ToParent();
    const bool isUpright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
    // A picture may lay its edge across a pixel: the world stays drawn on that pixel.
    const Rect onScreen = toScreen(Rect{{}, box.Size()});
    if (isOpaque && alpha >= 1 && isUpright && onScreen.min.x <= seen.min.x && onScreen.max.x >= seen.max.x) {
        // With `seen` from 0 to 1000, an opaque widget from 0 to 80.6 moves the top to 80. The
        // limits keep the top from passing the bottom when one widget covers everything.
        if (onScreen.min.y <= seen.min.y && onScreen.max.y > seen.min.y)
            seen.min.y = std::min(std::floor(onScreen.max.y), seen.max.y);
        if (onScreen.max.y >= seen.max.y && onScreen.min.y < seen.max.y)
            seen.max.y = std::max(std::ceil(onScreen.min.y), seen.min.y);
    }
    // What a clip cuts is left to be drawn over the world.
    if (clipsChildren)
        return;
    const std::vector<Widget*> shown = ShownChildren();
    Arrange(shown);
    for (const Widget* child : shown)
        child->NarrowByOpaque(toScreen, alpha, seen);
}

Widget* Widget::HitTree(Vec2 pixel, const Transform& parentToScreen)
{
    const Transform toScreen = parentToScreen * ToParent();
    const bool isInside = toScreen(Rect{{}, box.Size()}).Contains(pixel);
    if (!blocksTouches || (clipsChildren && !isInside))
        return nullptr;
    const std::vector<Widget*> shown = ShownChildren();
    Arrange(shown);
    // Backwards, because later children lie on top and must get the touch first. A child that
    // sticks out of a parent that does not clip can still be hit there.
    for (auto child = shown.rbegin(); child != shown.rend(); ++child)
        if (Widget* hit = (*child)->HitTree(pixel, toScreen))
            return hit;
    return takesTouches && isInside ? this : nullptr;
}

} // namespace corvane::engine
