#include "population/records/citizen_manager_model.h"

#include "population/citizens/citizen.h"
#include "population/records/record_limits.h"
#include "population/roster/citizen_manager.h"

namespace corvane {

void CitizenHealthModel::Properties(Archive& archive)
{
    RecordLimits::Count(archive, "health", health);
    RecordLimits::Count(archive, "starvationHours", starvationHours);
}

void CitizenHealthModel::Load() const
{
    CitizenManager::Instance()->meals.AddCitizenHealth(health, starvationHours);
}

void CitizenManagerModel::Properties(Archive& archive)
{
    archive("citizens", citizens);
    archive("citizenHealths", citizenHealths);
    RecordLimits::Count(archive, "unassignedCitizens", unassignedCitizens);
    archive("birthProgress", birthProgress);
    archive("DiedByStarvation", DiedByStarvation);
    archive.Require(birthProgress >= 0, "birthProgress", "must not be negative");
}

void CitizenManagerModel::Save()
{
    const CitizenManager& people = *CitizenManager::Instance();
    *this = {.unassignedCitizens = people.unassignedCitizens,
             .birthProgress = people.births.BirthProgress,
             .DiedByStarvation = people.meals.DiedByStarvation};
    for (const StarvationInfoStruct& record : people.meals.GetCitizenHealths())
        citizenHealths.push_back({record.GetHealth(), record.GetStarvationHours()});
    for (Citizen* citizen : people.GetCitizens())
        citizens.emplace_back().Save(*citizen);
}

void CitizenManagerModel::Load() const
{
    CitizenManager& people = *CitizenManager::Instance();
    people.AddUnassigned(unassignedCitizens);
    people.births.LoadBirthProgress(birthProgress);
    people.meals.DiedByStarvation = DiedByStarvation;
    people.safety.loadedThisNight |= !people.IsSafeAndDay();
    for (const CitizenHealthModel& record : citizenHealths)
        record.Load();
    for (const CitizenModel& citizen : citizens)
        citizen.Load();
}

} // namespace corvane
