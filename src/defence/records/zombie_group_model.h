#pragma once

#include "defence/records/zombie_model.h"

#include <vector>

namespace corvane {

/// A pool or a horde in a save slot.
struct ZombieGroupModel {
    /// Ten times a night of the largest horde and the largest hourly pools, the most that a slot may hold in all.
    static std::size_t MostZombies();

    void Properties(Archive& archive);
    void Save(const ZombieGroup& group);
    ZombieGroup& Load() const;

    bool horde = false;
    std::vector<ZombieModel> zombies;
    /// The centre of the pool.
    float areaX = 0;
    float areaY = 0;
    float areaWidth = 0;
    float areaHeight = 0;
};

} // namespace corvane
