#pragma once

#include "engine/ui/widget.h"

namespace corvane::engine {

/// Lays the children that are switched on out in rows of equal cells that share its width.
class Grid : public Widget {
public:
    Grid(int columns, float rowHeight, float gap = 0);

    Vec2 PreferredSize(float width) const override;

    int columns;
    float rowHeight;
    float gap;

private:
    void Arrange(std::span<Widget* const> shown) const override;
};

} // namespace corvane::engine
