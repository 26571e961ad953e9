#pragma once

#include "bitmap.h"

#include <librsvg/rsvg.h>

#include <memory>

namespace corvane::atlas {

/// A parsed SVG. Throws std::runtime_error for one that is malformed.
class Drawing {
public:
    explicit Drawing(std::string text);

    /// The same in black, but for the colours that glow at night; null if it has none of those.
    std::unique_ptr<Drawing> GlowingParts() const;
    /// The ids of its groups of class "frame", or one empty id if it is a single picture.
    std::vector<std::string> Frames() const;
    Edges Slice() const;
    /// `margin` is in pixels, around the view box.
    Bitmap Render(const std::string& frame, float scale, int margin = 0) const;

    Edges viewBox{};

private:
    std::string source;
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle{nullptr, &g_object_unref};
};

} // namespace corvane::atlas
