#pragma once

#include "core/engine_names.h"
#include "defence/zombies/horde_spawner.h"

namespace corvane {

/// The latest horde's progress in a save slot.
struct HordeSpawnerModel : HordeSpawner {
    void Properties(Archive& archive);
    void Save(const HordeSpawner& spawner) { HordeSpawner::operator=(spawner); }
    HordeSpawner Load() const { return *this; }
};

} // namespace corvane
