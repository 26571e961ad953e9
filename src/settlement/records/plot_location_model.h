#pragma once

#include "core/engine_names.h"

namespace corvane {

/// One plot of the map, in a save slot.
struct PlotLocationModel {
    void Properties(Archive& archive);

    bool operator==(const PlotLocationModel&) const = default;

    int PlotIndex = 0;
    int PlotGroupIndex = 0;
};

} // namespace corvane
