#pragma once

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
    void Properties(Archive& archive);
    void Save();
    void Load() const;

    float probability = 0;
    bool TodaysOutsidersSpawned = false;
    std::vector<OutsiderModel> outsiderModels;
};

} // namespace corvane
