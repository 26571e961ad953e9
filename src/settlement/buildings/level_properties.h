#pragma once

#include "core/goods/resource_struct.h"
#include "engine/graphics/sprite.h"
#include "feedback/lights/light_data.h"

#include <vector>

namespace corvane {

/// One row of a kind's level table.
struct LevelProperties {
    void Properties(Archive& archive);

    /// What it costs to reach this level, and the level of the main base that is needed for it.
    ResourceStruct resourceCost;
    int baseLevelRequired = 0;
    /// Beds.
    int citizenCapacity = 0;
    ResourceStruct resourceCapacity;
    /// Places for farmers, blacksmiths or miners.
    int jobCapacity = 0;
    /// Empty for a kind that draws itself.
    Sprite sprite;
    std::vector<LightGroupData> lightGroups;
    bool canCatchFire = false;
};

} // namespace corvane
