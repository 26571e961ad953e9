#pragma once

#include "population/records/job_model.h"

#include <optional>
#include <string>

namespace corvane {

class Citizen;

/// A citizen with a role in a save slot. Each role fills in only the properties that concern it.
struct CitizenModel {
    void Properties(Archive& archive);
    void Save(Citizen& citizen);
    /// Puts the citizen back on the roster, without any bed, job or post that does not exist.
    void Load() const;

    std::string citizenType;
    float xPos = 0;
    float yPos = 0;
    bool isWorking = false;
    bool isOutsideCorvane = false;
    bool isAtSleepingPosition = false;
    std::optional<JobModel> currentJob;
    /// -1 for no bed.
    int SleepLocationIndex = 0;
    int scrapHeld = 0;
    int woodHeld = 0;
    int meatHeld = 0;
    /// The plot of its farm, mine, forge or tower.
    std::optional<int> buildingGroupIndex;
    std::optional<int> buildingIndex;
    /// Its wall section or rubble heap.
    std::optional<int> buildingID;
    bool isUpLadder = false;
    bool isReturningHome = false;
    /// A knife fighter's state.
    int citizenState = 0;
};

} // namespace corvane
