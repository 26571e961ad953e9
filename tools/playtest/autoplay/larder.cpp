/*
 * Works out how many farmers and hunters are needed, as a snapshot taken in the constructor. A
 * day's meals plus a share of what the reserve lacks give the target; farmers meet what they can
 * and hunters the remainder. The two questions compare those saved results.
 */
#include "autoplay/larder.h"

#include "autoplay/town.h"
#include "core/constants/global_variables.h"
#include "world/seasons/seasons_controller.h"

namespace corvane::playtest {

using namespace Town;

namespace {

constexpr int FIRST_DAY_OF_STOCKPILING = 22;
constexpr int FIRST_DAY_OF_SPRING = 49;
constexpr float DAYS_IN_RESERVE = 1.5f;
constexpr float DAYS_IN_RESERVE_FOR_WINTER = 6;
constexpr float DAYS_IN_RESERVE_AT_THAW = 0.5f;
constexpr float DAYS_TO_MAKE_UP_RESERVE = 3;
/// However much is missing, somebody has to do the other work.
constexpr float MOST_PRODUCTION = 1.5f;

float Meals(const ResourceStruct& food)
{
    return food.meat / GlobalVariables::CITIZEN_MEAT_CONSUMPTION +
           food.wheat / GlobalVariables::CITIZEN_WHEAT_CONSUMPTION;
}

float DaysInReserve()
{
    // Tested first, so winter days before day 49 use the small reserve too.
    if (SeasonsController::Instance()->IsWinter())
        return DAYS_IN_RESERVE_AT_THAW;
    const int day = SeasonsController::DayRelativeToYear();
    return day >= FIRST_DAY_OF_STOCKPILING && day < FIRST_DAY_OF_SPRING ? DAYS_IN_RESERVE_FOR_WINTER : DAYS_IN_RESERVE;
}

/// In winter what is in store has to last until the thaw.
float DaysToReach(float reserve)
{
    if (!SeasonsController::Instance()->IsWinter() || Meals(Stock()) < reserve)
        return DAYS_TO_MAKE_UP_RESERVE;
    // At least 1, because the caller divides by it.
    return static_cast<float>(std::max(FIRST_DAY_OF_SPRING - SeasonsController::DayRelativeToYear(), 1));
}

int HandsFor(float meals, float mealsEach)
{
    // Rounds up, so work for 2.1 people takes 3, and a surplus of meals takes nobody.
    return static_cast<int>(std::ceil(std::max(meals, 0.0f) / mealsEach));
}

} // namespace

Larder::Larder()
{
    const auto eaten = static_cast<float>(Population() * WORKING_HOURS);
    reserveWanted = eaten * DaysInReserve();
    const float reserve = std::min(reserveWanted, Meals(Capacity()));
    // With 100 eaten, a reserve of 150 and 30 in stock, 3 days to catch up give 100 + 40 = 140,
    // under the cap of 150. Stock above the reserve lowers the target instead.
    const float meals = std::min(eaten + (reserve - Meals(Stock())) / DaysToReach(reserve), eaten * MOST_PRODUCTION);

    const float perFarmer = Meals({.wheat = DailyYield(Role::Farmer)});
    farmers = std::min(HandsFor(meals, perFarmer), People().globalFarmerCapacity);
    hunters = HandsFor(meals - static_cast<float>(farmers) * perFarmer, Meals({.meat = DailyYield(Role::Hunter)}));
}

bool Larder::WantsFields() const
{
    return hunters > farmers;
}

bool Larder::WantsGranaries() const
{
    // Uses the reserve before it was cut to capacity; the cut one could never be larger.
    return reserveWanted > Meals(Capacity());
}

} // namespace corvane::playtest
