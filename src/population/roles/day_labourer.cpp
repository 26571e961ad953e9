/*
 * Ties a day labourer's waking hours to the roster's safe daytime.
 */
#include "population/roles/day_labourer.h"

#include "population/roster/citizen_manager.h"

namespace corvane {

bool DayLabourer::ShouldBeAwake() const
{
    return CitizenManager::Instance()->IsSafeAndDay();
}

} // namespace corvane
