#pragma once

#include "core/engine_names.h"

namespace corvane {

/// The largest camera size that shows nothing beyond a box of `extent`, on the screen as it is now.
float SizeInside(Vec2 extent);
/// The smallest camera size that shows all of it.
float SizeAround(Vec2 extent);

/// A stop of a scripted camera move: a rectangle of the world that fills the screen, its longer side cropped.
struct CameraLocation {
    explicit CameraLocation(const Rect& rect)
        : rect(rect), Position(rect.Centre()), OrthographicSize(CalculateOrthographicSize())
    {
    }

    float CalculateOrthographicSize() const { return SizeInside(rect.Size()); }

    Rect rect;
    Vec2 Position;
    float OrthographicSize;
};

} // namespace corvane
