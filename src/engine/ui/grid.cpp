/*
 * Places children row by row in equal cells and derives the height from their number.
 */
#include "engine/ui/grid.h"

namespace corvane::engine {

Grid::Grid(int columns, float rowHeight, float gap) : columns(columns), rowHeight(rowHeight), gap(gap) {}

Vec2 Grid::PreferredSize(float width) const
{
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. `columns` must be at least 1.
    const auto rows = (std::ssize(ShownChildren()) + columns - 1) / columns;
    return {width, std::max(static_cast<float>(rows) * (rowHeight + gap) - gap, 0.0f)};
}

void Grid::Arrange(std::span<Widget* const> shown) const
{
    const Vec2 pitch((box.Width() + gap) / static_cast<float>(columns), rowHeight + gap);
    for (int i = 0; i < std::ssize(shown); ++i) {
        const Vec2 corner = Vec2(i % columns, i / columns) * pitch;
        SetBox(*shown[i], {corner, corner + pitch - gap});
    }
}

} // namespace corvane::engine
