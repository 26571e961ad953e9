/*
 * Loads the figures for hunger, births and walking once, on first use, and checks them as they are
 * read, so that a bad data file is reported at loading and not in the middle of a run.
 */
#include "population/roster/population_data.h"

#include "engine/data/archive.h"

#include <algorithm>

namespace corvane {

const PopulationData& PopulationData::Get()
{
    static const auto data = engine::LoadData<PopulationData>("population.json");
    return data;
}

void PopulationData::Properties(Archive& archive)
{
    archive("minInflictedStarvationDamage", minInflictedStarvationDamage);
    archive("maxInflictedStarvationDamage", maxInflictedStarvationDamage);
    archive("recoveryAmount", recoveryAmount);
    archive("citizenBirthrateCurve", citizenBirthrateCurve);
    archive("slowDownDistance", slowDownDistance);
    archive.Require(minInflictedStarvationDamage >= 0, "minInflictedStarvationDamage", "must not be negative");
    // The maximum itself is never drawn, so 3 and 4 give 3 each time, while 3 and 3 would leave no
    // number to draw.
    archive.Require(maxInflictedStarvationDamage > minInflictedStarvationDamage, "maxInflictedStarvationDamage",
                    "must be above the minimum");
    archive.Require(recoveryAmount >= 0, "recoveryAmount", "must not be negative");
    // This looks at the curve's keys alone, not at the values between them.
    archive.Require(std::ranges::all_of(citizenBirthrateCurve.Keys(), [](auto key) { return key.value >= 0; }),
                    "citizenBirthrateCurve", "must not be negative");
    archive.Require(slowDownDistance > 0, "slowDownDistance", "must be positive");
}

} // namespace corvane
