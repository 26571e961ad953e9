#include "settlement/housing/dwelling.h"

#include "core/util/list_tools.h"
#include "population/citizens/citizen.h"

namespace corvane {

void Dwelling::AddCitizen(Citizen& citizen)
{
    ListTools::AddOnce(currentSleepingCitizens, &citizen);
}

void Dwelling::RemoveCitizen(Citizen& citizen)
{
    std::erase(currentSleepingCitizens, &citizen);
}

bool Dwelling::HasVacancy() const
{
    // Someone who was released in this frame is listed until its end, but needs no bed.
    const auto stays = [](const Citizen* sleeper) { return sleeper && !sleeper->IsDestroyed(); };
    return std::ranges::count_if(currentSleepingCitizens, stays) < GetCitizenCapacity();
}

} // namespace corvane
