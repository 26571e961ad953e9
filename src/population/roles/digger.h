#pragma once

#include "population/roles/day_labourer.h"

namespace corvane {

/// Works on through the nights until its rubble heap is cleared.
class Digger : public DayLabourer {
public:
    Digger() : DayLabourer(Role::Digger) {}

    void OnTurnDay() override { Dig(); }
    void OnTurnNight() override { Dig(); }
    bool ShouldBeAwake() const override { return true; }

    int rubbleID = 0;

private:
    /// With no heap to work at, it hands in its shovel at the main base.
    void Dig();
};

} // namespace corvane
