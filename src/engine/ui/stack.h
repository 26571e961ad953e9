#pragma once

#include "engine/graphics/text_style.h"
#include "engine/ui/widget.h"

namespace corvane::engine {

/// Lines up the children that are switched on, each sized by its `slot`.
class Stack : public Widget {
public:
    enum class Direction { Row, Column };

    explicit Stack(Direction direction, float gap = 0, Align align = Align::Start);

    Vec2 PreferredSize(float width) const override;

    Direction direction;
    float gap;
    /// Where the children gather along the stack when none of them grows.
    Align align;
    /// Where a child that is narrower than the stack stands across it.
    Align crossAlign = Align::Centre;
    Insets padding;

private:
    void Arrange(std::span<Widget* const> shown) const override;
    int Axis() const { return direction == Direction::Row ? 0 : 1; }
    Vec2 Padding() const;
    /// How much of `length` each child gets, in a stack that is `width` wide.
    std::vector<float> Lengths(std::span<Widget* const> shown, float width, float length) const;
};

} // namespace corvane::engine
