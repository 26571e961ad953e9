#pragma once

#include "engine/ui/stack.h"

namespace corvane::engine {

/// A column that scrolls by drag, with a glide, and by wheel when it is longer than the view. A drag never presses
/// a button in it. It moves in real time, and shows a slim bar while there is more to see.
class ScrollView : public Widget {
public:
    ScrollView(float gap, Colour barColour);

    Stack& Content();
    void ScrollToTop();
    /// Scrolls at once, just far enough to show `descendant` whole.
    void Reveal(const Widget& descendant);
    /// That of its content.
    Vec2 PreferredSize(float width) const override;
};

} // namespace corvane::engine
