#pragma once

#include "population/citizens/citizen.h"

namespace corvane {

/// Works at one place inside the walls, step after step from the safe morning until nightfall.
class DayLabourer : public Citizen {
public:
    void OnTurnDay() override { Work(false); }
    void OnTurnNight() override { GoHome(); }
    void OnFinishJob() override { IsWorking = false; }
    bool ShouldBeAwake() const override;

protected:
    using Citizen::Citizen;

    bool ResumesJobInPlace() const override { return true; }
};

} // namespace corvane
