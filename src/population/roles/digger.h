#pragma once

#include "population/roles/day_labourer.h"

namespace corvane {

/// Works on through the nights until its rubble heap is cleared.
class Digger : public DayLabourer {
public:
    Digger() : DayLabourer(Role::Digger) {}

    void OnTurnNight() override { Work(false); }
    bool ShouldBeAwake() const override { return true; }

    int rubbleID = 0;
};

} // namespace corvane
