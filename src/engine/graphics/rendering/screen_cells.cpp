/*
 * Cuts the screen into square cells, maps boxes to spans of cells, and joins flagged cells back
 * into boxes. Fit comes first, for the rest read the grid it sets.
 */
#include "engine/graphics/rendering/screen_cells.h"

#include <algorithm>

namespace corvane::engine {

void ScreenCells::Fit(Vec2 newScreen, float rows)
{
    screen = newScreen;
    // Rounding to whole pixels can change the number of rows: 1000 pixels over 60 gives cells of
    // 17, so 59 rows.
    size = std::max(std::round(screen.y / rows), 1.0f);
    count = glm::ceil(screen / size);
}

ScreenCells::Span ScreenCells::Of(const std::optional<Rect>& box) const
{
    if (!box)
        return {{0, 0}, count - 1};
    // A box wholly off the screen still lands on the nearest edge cells.
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(box->min / size)), glm::ivec2(0), count - 1);
    const glm::ivec2 last = glm::clamp(glm::ivec2(glm::floor(box->max / size)), glm::ivec2(0), count - 1);
    return {first, last};
}

std::vector<Rect> ScreenCells::Boxes(const std::vector<bool>& cells, bool value) const
{
    std::vector<Rect> boxes;
    // Each run of cells along a row, made one with the same run in the row above: fewer boxes cut fewer pictures.
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x;) {
            const auto at = [&](int column) { return cells[static_cast<std::size_t>(y * count.x + column)] == value; };
            if (!at(x)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < count.x && at(x))
                ++x;
            // The last column and row may reach past the screen, so they are cut to it.
            const Rect box{Vec2(start, y) * size, glm::min(Vec2(x, y + 1) * size, screen)};
            // Exact comparison works, for equal cell numbers give equal edges.
            const auto above = std::ranges::find_if(boxes, [&](const Rect& other) {
                return other.min.x == box.min.x && other.max.x == box.max.x && other.max.y == box.min.y;
            });
            if (above != boxes.end())
                above->max.y = box.max.y;
            else
                boxes.push_back(box);
        }
    return boxes;
}

} // namespace corvane::engine
