/*
 * Sets a carrier up with meat and the hunters' inventory size; the meat methods pass straight on
 * to the load that Carrier keeps.
 */
#pragma once

#include "population/roles/carrier.h"
#include "population/skills/skill_variables.h"

namespace corvane {

/// Hunts for meat.
class Hunter : public Carrier {
public:
    Hunter() : Carrier(Role::Hunter, Resource::MEAT, SkillVariables::Get().HunterInventorySize) {}

    void GainMeat(int amount) { Gain(amount); }
    int GetMeatHeld() const { return GetHeld(); }
    Routine DropOffMeat(Action afterDroppedOff) { return DropOff(std::move(afterDroppedOff)); }
};

} // namespace corvane
