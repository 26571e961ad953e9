#pragma once

#include "core/engine_names.h"
#include "engine/graphics/sprite.h"

#include <vector>

namespace corvane {

/// What one level gives a tower. Places are relative to the tower.
struct TowerLevel {
    void Properties(Archive& archive);

    int sniperCapacity = 0;
    Vec2 ladderPos{};
    /// In the order in which they are taken.
    std::vector<Vec2> sniperPositions;
    /// The front of the deck, drawn over the snipers.
    Sprite rail;
};

/// assets/data/towers.json.
struct TowerData {
    static const TowerData& Get();
    void Properties(Archive& archive);

    /// Entry 0 is the unbuilt state.
    std::vector<TowerLevel> levels;
};

} // namespace corvane
