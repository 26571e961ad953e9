#pragma once

#include "core/engine_names.h"

namespace corvane {

/// assets/data/crates.json.
struct CrateData {
    static const CrateData& Get();
    void Properties(Archive& archive);

    /// In the world.
    Rect dropArea;
    /// The bounds of one tilt, in degrees.
    float rotateMin = 0;
    float rotateMax = 0;
    /// Shapes the pop-in and the final shrink, over one second.
    Curve scaleAnimation;
};

} // namespace corvane
