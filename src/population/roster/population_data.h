#pragma once

#include "core/engine_names.h"

namespace corvane {

/// How people starve, multiply and walk: assets/data/population.json.
struct PopulationData {
    static const PopulationData& Get();

    void Properties(Archive& archive);

    /// The random part of an hour's starvation, from the first to below the second.
    int minInflictedStarvationDamage = 0;
    int maxInflictedStarvationDamage = 0;
    /// The health that a meal gives back.
    int recoveryAmount = 0;
    /// The share of a birth gained in an hour, by the number of sleepers.
    Curve citizenBirthrateCurve;
    /// World units before the end of a path over which a walker slows down.
    float slowDownDistance = 0;
};

} // namespace corvane
