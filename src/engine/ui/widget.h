#pragma once

#include "engine/input/input.h"
#include "engine/math/transform.h"
#include "engine/scene/node.h"
#include "engine/ui/placement.h"

namespace corvane::engine {

class Painter;

/// How a child of a Stack is sized. A size of 0 means its PreferredSize along the stack and the stack's whole
/// breadth across it.
struct Slot {
    Vec2 size{};
    /// Its share of the room left over. A child that grows starts from its `size` alone.
    float grow = 0;
};

/// A rectangle of the screen, somewhere below the canvas. Children are drawn over their parent, later ones on top.
/// By itself it draws nothing, and serves to group, fade or clip others.
///
/// The node's `position` moves it from its place (for slides), and `scale` and `rotation` work about its centre.
/// Layout is worked out when something is drawn, hit or asked for, so a hidden or undrawn widget costs nothing.
class Widget : public Node {
public:
    /// Adds a child at a placement.
    template <class T, class... Args>
    T& Put(std::string childName, const Placement& where, Args&&... args)
    {
        T& child = AddNamed<T>(std::move(childName), std::forward<Args>(args)...);
        child.placement = where;
        return child;
    }

    /// Adds a child to a Stack or a Grid.
    template <class T, class... Args>
    T& Append(std::string childName, Slot room, Args&&... args)
    {
        T& child = AddNamed<T>(std::move(childName), std::forward<Args>(args)...);
        child.slot = room;
        return child;
    }

    /// Its size in reference pixels.
    Vec2 Size() const;
    /// Where it is in screen pixels, with every move and scale above it.
    Rect ScreenRect() const;
    /// Whether any of it can be seen: switched on, not faded out, not clipped away and not off the screen.
    bool IsInView() const;
    /// The size its contents would like, given so much width.
    virtual Vec2 PreferredSize(float width) const;

    Placement placement;
    Slot slot;
    /// Multiplies the opacity of everything below it too.
    float opacity = 1;
    /// Whether a touch on it stops here, instead of reaching what lies behind it and the world.
    bool takesTouches = false;
    /// When false, touches pass through it and everything below it.
    bool blocksTouches = true;
    bool clipsChildren = false;
    /// Its whole rectangle is painted opaque, so that while nothing fades or turns it the world behind is not drawn.
    bool isOpaque = false;
    /// It takes the height of its PreferredSize, growing away from its vertical anchor.
    bool fitsHeight = false;

protected:
    // The widget that a touch began on hears of it until it ends, wherever the finger goes. A touch is cancelled
    // when it turns into the drag of a scroll view above, when the widget is switched off, or when focus is lost.
    virtual void OnPointerDown(const Touch& touch) {}
    virtual void OnPointerMove(const Touch& touch) {}
    virtual void OnPointerUp(const Touch& touch) {}
    virtual void OnPointerCancel() {}

    /// Gives each of the children that are switched on its box. Its own is up to date.
    virtual void Arrange(std::span<Widget* const> shown) const;
    /// `own` is its rectangle in its own space, from (0, 0); `alpha` is its opacity with all above it.
    virtual void Draw(Painter& painter, const Transform& toScreen, const Rect& own, float alpha) const {}

    std::vector<Widget*> ShownChildren() const;
    static void SetBox(const Widget& child, const Rect& place) { child.box = place; }

    /// Its place in its parent as last worked out, before its own move and scale.
    mutable Rect box;
    /// It keeps a touch that becomes a drag, instead of losing it to a scroll view above.
    bool followsDrags = false;

private:
    friend class Canvas;

    Widget* ParentWidget() const;
    Rect PlaceIn(Vec2 room) const;
    void RefreshBox() const;
    Transform ToParent() const;
    Transform ToScreen() const;
    void PaintTree(Painter& painter, const Transform& parentToScreen, float parentOpacity) const;
    /// Narrows `seen`, in screen pixels, by the opaque widgets across its whole width at its top and its bottom.
    void NarrowByOpaque(const Transform& parentToScreen, float parentOpacity, Rect& seen) const;
    Widget* HitTree(Vec2 pixel, const Transform& parentToScreen);
};

} // namespace corvane::engine
