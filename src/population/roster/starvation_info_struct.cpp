/*
 * Wears down or restores the health of one record.
 */
#include "population/roster/starvation_info_struct.h"

#include "core/engine_names.h"

#include <algorithm>

namespace corvane {

bool StarvationInfoStruct::DoStarvationDamage(int minInflictedStarvationDamage, int maxInflictedStarvationDamage)
{
    // With 2 drawn after 3 hours starved, the loss is 2 + 3 + 1 = 6.
    health -= RulesRandom().Range(minInflictedStarvationDamage, maxInflictedStarvationDamage) + starvationHours + 1;
    return health <= 0;
}

void StarvationInfoStruct::HealBy(int amount)
{
    health = std::min(health + amount, FULL_HEALTH);
}

} // namespace corvane
