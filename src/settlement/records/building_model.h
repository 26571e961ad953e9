#pragma once

#include "core/engine_names.h"

#include <optional>
#include <string>

namespace corvane {

class Building;

/// One building on a plot, in a save slot.
struct BuildingModel {
    static BuildingModel Of(const Building& building);
    void Properties(Archive& archive);
    /// Gives a farm its crop back, and a forge its choice of bullet.
    void LoadKindValues(Building& building) const;
    /// Refuses what no building could be.
    void Check(const Archive& archive) const;

    /// Its class name.
    std::string buildingType;
    int level = 0;
    int plotIndex = 0;
    int plotGroupIndex = 0;
    /// A Building::BuildingState.
    int state = 0;
    /// The seconds it has left to burn.
    std::optional<float> metaFloat;
    /// A farm's growth phase, or a forge's bullet type.
    std::optional<int> metaInt;
    /// A farm's harvests in this phase.
    std::optional<int> metaInt2;
};

} // namespace corvane
