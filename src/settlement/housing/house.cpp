/*
 * Manages the beds of a house. The level chooses which bed areas sleepers lie in, a new level
 * makes the present sleepers look for their place again, and both a compromised and a destroyed
 * house end in EvictSleepers.
 */
#include "settlement/housing/house.h"

#include "core/text/localisation_manager.h"
#include "core/text/notifications.h"
#include "core/util/list_tools.h"
#include "core/util/reversed.h"
#include "population/citizens/citizen.h"
#include "population/roster/citizen_manager.h"
#include "settlement/buildings/building_details.h"

namespace corvane {

namespace {

/// Which of the bed areas a level uses.
std::span<const int> PointRectsForLevel(int level)
{
    // The numbers are indexes into the bed areas of the building details: level 1 uses areas 0 and
    // 1, level 2 uses 2 to 4, and level 3 or higher uses 5.
    static constexpr std::array CABIN = {0, 1};
    static constexpr std::array COTTAGE = {2, 3, 4};
    static constexpr std::array TOWN_HOUSE = {5};
    if (level <= 1)
        return CABIN;
    if (level == 2)
        return COTTAGE;
    return TOWN_HOUSE;
}

} // namespace

House::House() : Dwelling("House"), bedAreas(*this, BuildingDetails::Get().house.bedAreas) {}

std::string House::DescribeBuild(const BuildingTemplate& kind)
{
    // Row 1 is read directly, so the table needs at least two rows.
    return DescribeGain(kind.levels[1].citizenCapacity, "0097");
}

std::string House::DescribeLevel(const BuildingTemplate& kind, int level)
{
    return Text("0246", kind.levels.at(level).citizenCapacity);
}

std::string House::GetCurrentLevelDescription() const
{
    return Text("0246", GetCitizenCapacity());
}

Vec2 House::GetSleepingPosition() const
{
    return bedAreas.GetRandPointFromRandomRect(PointRectsForLevel(level));
}

void House::OnNewLevel()
{
    // A copy, so that sleepers who leave or join the list while they recalculate do not disturb
    // the loop.
    const auto sleepers = currentSleepingCitizens;
    for (Citizen* sleeper : Reversed(sleepers))
        if (sleeper)
            sleeper->RecalculateSleepLocation();
}

// Each sleeper is popped before being moved. If four sleep here and three find other beds, one
// emigrant is reported. A later call that finds the list empty posts nothing.
void House::EvictSleepers()
{
    int emigrants = 0;
    while (!currentSleepingCitizens.empty()) {
        Citizen* sleeper = ListTools::PopFromList(currentSleepingCitizens);
        if (sleeper && !sleeper->IsDestroyed() && CitizenManager::Instance()->KickCitizenOutOfSleepLocation(*sleeper))
            ++emigrants;
    }
    Log::Info("Emigrant count: {}", emigrants);
    if (emigrants > 0)
        Notifications::Post(Text("0417", emigrants));
}

} // namespace corvane
