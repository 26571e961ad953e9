/*
 * Declares a day labourer that answers the start and finish of a job step with sound and keeps a
 * reference to its forge.
 */
#pragma once

#include "population/roles/day_labourer.h"

namespace corvane {

class Forge;

/// Hammers scrap into bullets at a forge.
class Blacksmith : public DayLabourer {
public:
    Blacksmith() : DayLabourer(Role::Blacksmith) {}

    void OnStepStartSound(int stepDuration) override;
    void OnStepFinishSound() override;

    Forge* GetForge() const { return forge; }
    void SetForge(Ref<Forge> newForge) { forge = newForge; }

private:
    Routine Hammer(float seconds);

    Ref<Forge> forge;
};

} // namespace corvane
