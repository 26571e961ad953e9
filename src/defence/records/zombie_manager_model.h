#pragma once

#include "defence/records/horde_spawner_model.h"
#include "defence/records/zombie_group_model.h"

#include <optional>
#include <vector>

namespace corvane {

/// The night in a save slot.
struct ZombieManagerModel {
    /// A pool for each section, and a horde for each of the last thousand nights.
    static constexpr std::size_t MOST_ZOMBIE_GROUPS = 1000;

    void Properties(Archive& archive);
    void Save();
    /// Needs the clock, the walls and the state of the run to be loaded. A zombie may breach a wall within this call.
    void Load() const;

    std::vector<ZombieGroupModel> zombieGroups;
    std::optional<HordeSpawnerModel> currentHordeSpawner;
};

} // namespace corvane
