/*
 * Gives the load kept by Carrier wood names, and hooks into the start of a job step to sound the
 * chops.
 */
#pragma once

#include "population/roles/carrier.h"

namespace corvane {

/// Fells trees for wood.
class Lumberjack : public Carrier {
public:
    Lumberjack();

    void OnStepStartSound(int stepDuration) override;

    void GainWood(int amount) { Gain(amount); }
    int GetWoodHeld() const { return GetHeld(); }
    Routine DropOffWood(Action afterDroppedOff) { return DropOff(std::move(afterDroppedOff)); }

private:
    Routine Chop(float seconds);
};

} // namespace corvane
