#pragma once

#include "population/jobs/sleep_location.h"
#include "settlement/buildings/building.h"

namespace corvane {

/// A building with beds: as many as its level's citizen capacity, and none while it burns.
class Dwelling : public Building, public SleepLocation {
public:
    void AddCitizen(Citizen& citizen) override;
    void RemoveCitizen(Citizen& citizen) override;
    bool HasVacancy() const override;

    std::vector<Ref<Citizen>> currentSleepingCitizens;

protected:
    using Building::Building;
};

} // namespace corvane
