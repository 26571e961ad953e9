#pragma once

#include "world/seasons/seasons_controller.h"

namespace corvane {

/// All that the year and the weather do to the land at one moment.
struct LandLook {
    SeasonLook season;
    /// How parched the grass is, from 0 to 1.
    float drought = 0;

    bool operator==(const LandLook&) const = default;
};

} // namespace corvane
