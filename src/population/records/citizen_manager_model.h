#pragma once

#include "population/records/citizen_model.h"

namespace corvane {

struct CitizenHealthModel {
    void Properties(Archive& archive);
    void Load() const;

    int health = 0;
    int starvationHours = 0;
};

/// The population in a save slot.
struct CitizenManagerModel {
    /// Ten times as many as the beds of a map built full at the top levels: no town comes near it, and a slot of so
    /// many still loads in a moment.
    static std::size_t MostPeople();

    void Properties(Archive& archive);
    void Save();
    /// Comes after the buildings, the zombies and the skills: they decide where citizens work and sleep, whether
    /// they go out and how much they carry.
    void Load() const;

    int GetPopulationCount() const { return unassignedCitizens + static_cast<int>(citizens.size()); }

    std::vector<CitizenModel> citizens;
    std::vector<CitizenHealthModel> citizenHealths;
    int unassignedCitizens = 0;
    float birthProgress = 0;
    bool DiedByStarvation = false;
};

} // namespace corvane
