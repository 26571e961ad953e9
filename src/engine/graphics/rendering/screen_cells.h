#pragma once

#include "engine/math/rect.h"

#include <optional>
#include <vector>

namespace corvane::engine {

/// The screen cut into rows of square cells, in which to mark where things lie and to join the marked cells into boxes.
class ScreenCells {
public:
    /// The cells that a box lies on.
    struct Span {
        glm::ivec2 first;
        glm::ivec2 last;
    };

    /// Over a screen of `size` pixels, `rows` of them.
    void Fit(Vec2 size, float rows);
    std::size_t Count() const { return static_cast<std::size_t>(count.x * count.y); }
    /// Every cell if there is no box.
    Span Of(const std::optional<Rect>& box) const;
    /// No cell at all.
    static Span None() { return {{0, 0}, {-1, -1}}; }
    /// Calls `visit` with the index of each cell of `span`.
    template <typename Visit>
    void Each(const Span& span, Visit visit) const
    {
        for (int y = span.first.y; y <= span.last.y; ++y)
            for (int x = span.first.x; x <= span.last.x; ++x)
                visit(static_cast<std::size_t>(y * count.x + x));
    }
    /// The cells that are `value`, joined into boxes, in screen pixels and none overlapping another.
    std::vector<Rect> Boxes(const std::vector<bool>& cells, bool value) const;

private:
    Vec2 screen{};
    float size = 1;
    glm::ivec2 count{};
};

} // namespace corvane::engine
