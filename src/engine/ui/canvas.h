#pragma once

#include "engine/ui/widget.h"

namespace corvane::engine {

/// The root of a scene's widgets. It covers the screen, scaled so that the whole reference size fits: it is at
/// least 1080 wide and at least 1920 high.
class Canvas : public Widget {
public:
    Canvas();

    static Canvas* Main();
    /// Whether a touch at this screen pixel would land on a widget instead of the world.
    static bool Covers(Vec2 pixel);
    /// Screen pixels to a reference pixel.
    static float PixelScale();

    /// The topmost widget at a screen pixel that takes touches.
    Widget* WidgetAt(Vec2 pixel);
    /// Hands this frame's touches and wheel to the widgets. The application calls it ahead of the stage's frame.
    void RoutePointers();
    void CancelPointers();
    void Paint(Painter& painter) const;
    /// The screen, in its pixels, less the opaque bars across its whole width at its top and its bottom.
    Rect UncoveredBand() const;

private:
    /// A finger and the widget it came down on.
    struct Hold {
        int touchId;
        Vec2 start;
        Ref<Widget> widget;
    };

    void Begin(const Touch& touch);
    void Continue(const Touch& touch, Hold& hold);

    std::vector<Hold> holds;
};

} // namespace corvane::engine
