#pragma once

#include "population/roles/day_labourer.h"

namespace corvane {

class Farm;

/// Grows wheat on a farm.
class Farmer : public DayLabourer {
public:
    Farmer() : DayLabourer(Role::Farmer) {}

    Farm* GetFarm() const { return farm; }
    void SetFarm(Ref<Farm> newFarm) { farm = newFarm; }

private:
    Ref<Farm> farm;
};

} // namespace corvane
