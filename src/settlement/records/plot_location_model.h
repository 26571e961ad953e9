#pragma once

#include "core/engine_names.h"

namespace corvane {

/// One plot of the map, in a save slot.
struct PlotLocationModel {
    void Properties(Archive& archive);
    /// Refuses a plot that the map does not have. `property` is the name to blame.
    void RequireOnMap(const Archive& archive, std::string_view property) const;

    bool operator==(const PlotLocationModel&) const = default;

    int PlotIndex = 0;
    int PlotGroupIndex = 0;
};

} // namespace corvane
