#pragma once

#include "population/roles/carrier.h"
#include "population/skills/skill_variables.h"

namespace corvane {

/// Searches the ruins for scrap, and needs no tool for it.
class Scavenger : public Carrier {
public:
    Scavenger() : Carrier(Role::Scavenger, Resource::SCRAP, SkillVariables::Get().ScavangerInventorySize) {}

    void GainScrap(int amount) { Gain(amount); }
    int GetScrap() const { return GetHeld(); }
    Routine DropOffScrap(Action afterDroppedOff) { return DropOff(std::move(afterDroppedOff)); }
};

} // namespace corvane
