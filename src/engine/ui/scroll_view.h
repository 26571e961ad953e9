#pragma once

#include "engine/ui/stack.h"

namespace corvane::engine {

/// A column that scrolls by drag, with a glide, and by wheel when it is longer than the view. A drag never presses
/// a button in it. It moves in real time, and shows a slim bar while there is more to see.
class ScrollView : public Widget {
public:
    ScrollView(float gap, Colour barColour);

    Stack& Content() { return content; }
    void ScrollToTop();
    /// Scrolls at once, just far enough to show `descendant` whole.
    void Reveal(const Widget& descendant);
    /// By the notches of a mouse wheel.
    void Turn(float notches);
    /// That of its content.
    Vec2 PreferredSize(float width) const override;

private:
    void Arrange(std::span<Widget* const> shown) const override;
    void OnUpdate() override;
    void OnPointerDown(const Touch& touch) override { speed = 0; }
    void OnPointerMove(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override { isHeld = false; }
    void OnPointerCancel() override { isHeld = false; }

    Stack& content;
    Widget& bar;
    /// How far it is scrolled. It is brought within the content's length whenever that is laid out.
    mutable float offset = 0;
    /// Reference pixels a second.
    float speed = 0;
    bool isHeld = false;
};

} // namespace corvane::engine
