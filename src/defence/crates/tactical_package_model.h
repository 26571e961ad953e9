#pragma once

#include "core/engine_names.h"
#include "settlement/inventory/resource_struct_model.h"

namespace corvane {

class TacticalPackage;

/// A supply crate in a save slot.
struct TacticalPackageModel {
    TacticalPackageModel() = default;
    explicit TacticalPackageModel(const TacticalPackage& package);

    void Properties(Archive& archive);

    float xPos = 0;
    float yPos = 0;
    /// Degrees, from 0 to below 360.
    float zRot = 0;
    ResourceStructModel resources;
};

} // namespace corvane
