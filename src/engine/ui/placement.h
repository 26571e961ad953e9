#pragma once

#include "engine/math/vec2.h"

namespace corvane::engine {

/// Points of a rectangle as fractions of its size. On the screen y points down.
namespace Anchor {
inline constexpr Vec2 TOP_LEFT{0, 0};
inline constexpr Vec2 TOP{0.5f, 0};
inline constexpr Vec2 TOP_RIGHT{1, 0};
inline constexpr Vec2 LEFT{0, 0.5f};
inline constexpr Vec2 CENTRE{0.5f, 0.5f};
inline constexpr Vec2 RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 1};
inline constexpr Vec2 BOTTOM{0.5f, 1};
inline constexpr Vec2 BOTTOM_RIGHT{1, 1};
} // namespace Anchor

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float by) { return {by, by, by, by}; }
    static constexpr Insets Sides(float across, float down = 0) { return {across, down, across, down}; }
};

/// Where a widget stands in its parent, in reference pixels: each corner is an anchor of the parent plus an offset.
/// The default fills the parent.
struct Placement {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offsetMin{};
    Vec2 offsetMax{};

    static Placement Fill(Insets by = {}) { return {{0, 0}, {1, 1}, {by.left, by.top}, {-by.right, -by.bottom}}; }

    /// A box of `size` whose own `anchor` lies on the parent's, moved by `offset`.
    static Placement At(Vec2 anchor, Vec2 size, Vec2 offset = {})
    {
        return {anchor, anchor, offset - anchor * size, offset + (1.0f - anchor) * size};
    }

    // A strip along one edge of the parent.
    static Placement Top(float height, Insets by = {})
    {
        return {{0, 0}, {1, 0}, {by.left, by.top}, {-by.right, by.top + height}};
    }
    static Placement Bottom(float height, Insets by = {})
    {
        return {{0, 1}, {1, 1}, {by.left, -by.bottom - height}, {-by.right, -by.bottom}};
    }
    static Placement Left(float width, Insets by = {})
    {
        return {{0, 0}, {0, 1}, {by.left, by.top}, {by.left + width, -by.bottom}};
    }
    static Placement Right(float width, Insets by = {})
    {
        return {{1, 0}, {1, 1}, {-by.right - width, by.top}, {-by.right, -by.bottom}};
    }

    bool operator==(const Placement&) const = default;
};

} // namespace corvane::engine
