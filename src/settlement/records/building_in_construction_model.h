#pragma once

#include "core/engine_names.h"

#include <string>

namespace corvane {

class BuildingInConstruction;

/// One building site in a save slot.
struct BuildingInConstructionModel {
    static BuildingInConstructionModel Of(const BuildingInConstruction& site);
    void Properties(Archive& archive);

    /// The class name of what it becomes.
    std::string BuildingType;
    int PlotGroupIndex = 0;
    int PlotIndex = 0;
    /// Seconds.
    float ConstructionTime = 0;
    float TimeThroughConstruction = 0;
};

} // namespace corvane
