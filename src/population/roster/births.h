#pragma once

#include "core/engine_names.h"

namespace corvane {

class CitizenManager;

/// While there is room, every hour brings the next birth closer: the more people sleep, the more so.
class Births : public Node {
public:
    explicit Births(CitizenManager& people) : people(people) {}

    void UpdateBirthProgress(int days, int hours);
    /// What the next hour adds, going by who sleeps now.
    float GetNextBirthProgressDelta() const;
    float GetBirthProgress() const { return BirthProgress; }
    void LoadBirthProgress(float progress) { BirthProgress = progress; }
    void BirthCitizen();

    /// Every whole unit is one birth.
    float BirthProgress = 0;

private:
    void OnStart() override;
    bool HasRoom() const;

    CitizenManager& people;
};

} // namespace corvane
