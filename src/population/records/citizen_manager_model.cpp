#include "population/records/citizen_manager_model.h"

#include "population/citizens/citizen.h"
#include "population/records/record_limits.h"
#include "population/roster/citizen_manager.h"
#include "settlement/buildings/building_template.h"
#include "world/map/map_data.h"

#include <limits>

namespace corvane {

std::size_t CitizenManagerModel::MostPeople()
{
    const auto mostBeds = [](const char* kind) {
        const BuildingTemplate& building = *LoadBuildingPrefab(kind);
        return building.GetLevelProperties(building.GetMaxLevel()).citizenCapacity;
    };
    constexpr std::size_t MARGIN = 10;
    return MARGIN * (MapData::Get().PlotCount() * static_cast<std::size_t>(mostBeds("House")) +
                     static_cast<std::size_t>(mostBeds("Base")));
}

void CitizenHealthModel::Properties(Archive& archive)
{
    // A record whose health runs out goes with the citizen who dies of it, and a meal heals no further than full.
    archive.Within("health", health, 1, StarvationInfoStruct::FULL_HEALTH, "must be above 0", "is too large");
    RecordLimits::Count(archive, "starvationHours", starvationHours);
}

void CitizenHealthModel::Load() const
{
    CitizenManager::Instance()->meals.AddCitizenHealth(health, starvationHours);
}

void CitizenManagerModel::Properties(Archive& archive)
{
    const std::size_t most = MostPeople();
    archive.List("citizens", citizens, most);
    // A death of any kind but hunger leaves its record in the pool, so over endless days it grows without a bound.
    archive.List("citizenHealths", citizenHealths, std::numeric_limits<std::size_t>::max());
    RecordLimits::Count(archive, "unassignedCitizens", unassignedCitizens,
                        static_cast<int>(most) - static_cast<int>(std::min(citizens.size(), most)));
    // A whole birth is born within the hour, or given up for want of room.
    archive.Within("birthProgress", birthProgress, 0, std::nextafter(1.0f, 0.0f), "must be from 0 to below 1");
    archive("DiedByStarvation", DiedByStarvation);
    // Everyone recruited brings a health record, and only a death by hunger takes one away with its citizen; deaths
    // of other kinds leave theirs in the pool. Fewer records than people would leave someone who neither eats nor
    // starves.
    archive.Require(citizenHealths.size() >= static_cast<std::size_t>(GetPopulationCount()), "citizenHealths",
                    "holds fewer health records than there are people");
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
    // Should the rules ever lose a record, the one left without it is written at full health, as reading demands.
    if (const auto population = static_cast<std::size_t>(GetPopulationCount()); citizenHealths.size() < population) {
        Log::Error("Saving, {} people have {} health records, so the rest are written at full health", population,
                   citizenHealths.size());
        citizenHealths.resize(population, {StarvationInfoStruct::FULL_HEALTH, 0});
    }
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
