#pragma once

#include "defence/crates/tactical_package_model.h"

#include <vector>

namespace corvane {

/// The run's state in a save slot, with three things that have no record of their own: the crates, the season and
/// the hold-fire switch.
struct GameControllerModel {
    void Properties(Archive& archive);
    void Save();
    void Load() const;

    int difficulty = 0;
    bool IsGameOver = false;
    std::vector<TacticalPackageModel> tacticalPackages;
    int currentSeasonState = 0;
    int nextSeasonState = 0;
    float currentSeasonTransitionProgress = 0;
    float currentSeasonTransitionDuration = 0;
    bool haltFire = false;
};

} // namespace corvane
