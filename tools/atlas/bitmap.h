#pragma once

#include "engine/graphics/atlas/sprite_entry.h"

namespace corvane::atlas {

using engine::Edges;
using engine::Pixel;

/// Pixels that cover an area of a drawing.
struct Bitmap {
    Bitmap(int width, int height, Edges area) : width(width), height(height), area(area), pixels(width * height) {}

    /// Without the empty margins, but for `margin` pixels of them.
    Bitmap Trimmed(int margin) const;
    /// The colours alone with a halo around them, and no alpha: drawn over something, they add to it.
    Bitmap Glowing(int haloRadius) const;
    bool IsOpaque() const;
    bool IsEmpty() const;
    void AppendRuns(std::vector<std::uint32_t>& words) const;

    int width;
    int height;
    Edges area;
    std::vector<Pixel> pixels;
};

} // namespace corvane::atlas
