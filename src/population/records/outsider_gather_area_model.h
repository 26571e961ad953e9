#pragma once

#include "core/constants/global_variables.h"
#include "population/newcomers/outsider.h"

#include <vector>

namespace corvane {

struct OutsiderModel {
    void Properties(Archive& archive);

    float XPos = 0;
    float YPos = 0;
    float SpawnXPos = 0;
    float SpawnYPos = 0;
    float GatherXPos = 0;
    float GatherYPos = 0;
    Outsider::OutsiderState State = Outsider::OutsiderState::Arriving;
    float TimeToLeave = 0;
    bool ShouldLeave = false;
};

/// The newcomers in a save slot.
struct OutsiderGatherAreaModel {
    /// A morning's newcomers leave within the minute when they are not taken in, so a hundred mornings' worth at once
    /// lie far beyond any run.
    static constexpr std::size_t MOST_NEWCOMERS = 100 * GlobalVariables::OUTSIDER_SPAWN_COUNT_MAX;

    void Properties(Archive& archive);
    void Save();
    void Load() const;

    float probability = 0;
    bool TodaysOutsidersSpawned = false;
    std::vector<OutsiderModel> outsiderModels;
};

} // namespace corvane
