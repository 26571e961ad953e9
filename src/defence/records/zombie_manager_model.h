#pragma once

#include "defence/records/horde_spawner_model.h"
#include "defence/records/zombie_group_model.h"

#include <optional>
#include <vector>

namespace corvane {

/// The night in a save slot.
struct ZombieManagerModel {
    void Properties(Archive& archive);
    void Save();
    /// Needs the clock, the walls and the state of the run to be loaded. A zombie may breach a wall within this call.
    void Load() const;

    std::vector<ZombieGroupModel> zombieGroups;
    std::optional<HordeSpawnerModel> currentHordeSpawner;
};

} // namespace corvane
