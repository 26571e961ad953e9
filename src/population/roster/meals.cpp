/*
 * Feeds the awake citizens every hour and starves those left over. ConsumeFood works out how many
 * the meat and then the wheat can feed, takes that food from stock, marks as many health records
 * as fed and wears down the rest. The records belong to no particular citizen: one that runs out
 * only adds to the number of deaths, and StarveSomeone then draws a victim at random. Under
 * GOD_MODE nobody eats or starves.
 */
#include "population/roster/meals.h"

#include "core/flow/run_state.h"
#include "core/stats/stats_manager.h"
#include "core/text/localisation_manager.h"
#include "core/text/notifications.h"
#include "core/time/time_controller.h"
#include "core/util/list_tools.h"
#include "population/citizens/citizen.h"
#include "population/roster/citizen_manager.h"
#include "population/roster/population_data.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

namespace {

using GlobalVariables::CITIZEN_MEAT_CONSUMPTION;
using GlobalVariables::CITIZEN_WHEAT_CONSUMPTION;

// Counts whole portions, at most one per mouth: a stock of 7 at 2 a portion feeds 3 of 5 mouths,
// or 2 of 2.
int Portions(float stock, float portion, int mouths)
{
    return static_cast<int>(std::min(stock / portion, static_cast<float>(mouths)));
}

} // namespace

void Meals::OnStart()
{
    TimeController::Instance()->AddHourlyListener(this, &Meals::ConsumeFood);
}

int Meals::GetNumberSleepingCitizens() const
{
    // The night watch sleeps by day and the others by night. Of 20 people with 4 on watch and 1
    // digger, 4 sleep by day and 15 at night.
    const int nightWatch = people.GetKnifeFighterCount() + people.GetSniperCount();
    if (TimeController::Instance()->IsDay())
        return nightWatch;
    // Diggers never sleep.
    return people.GetCitizenCount() - nightWatch - people.GetDiggerCount();
}

int Meals::GetNumberAwakeCitizens() const
{
    return people.GetCitizenCount() - GetNumberSleepingCitizens();
}

CitizensToFeedWithFood Meals::CalculateCitizensToFeedWithFood() const
{
    const ResourceStruct stock = InventoryManager::Instance()->GetResourceStock();
    const int awake = GetNumberAwakeCitizens();
    const int withMeat = Portions(stock.meat, CITIZEN_MEAT_CONSUMPTION, awake);
    // Wheat goes to those the meat did not reach: with 10 awake and meat for 6, at most 4 eat
    // wheat.
    return {withMeat, Portions(stock.wheat, CITIZEN_WHEAT_CONSUMPTION, awake - withMeat)};
}

void Meals::RecalculateCitizensNotGoingToBeFed()
{
    const auto [withMeat, withWheat] = CalculateCitizensToFeedWithFood();
    citizensNotGoingToBeFed = GetNumberAwakeCitizens() - withMeat - withWheat;
}

void Meals::ConsumeFood(int currentDay, int currentHour)
{
    if (GlobalVariables::GOD_MODE)
        return;
    const int awake = GetNumberAwakeCitizens();
    const auto [withMeat, withWheat] = CalculateCitizensToFeedWithFood();
    InventoryManager& inventory = *InventoryManager::Instance();
    inventory.UseResources({.meat = static_cast<float>(withMeat) * CITIZEN_MEAT_CONSUMPTION});
    inventory.UseResources({.wheat = static_cast<float>(withWheat) * CITIZEN_WHEAT_CONSUMPTION});
    if (withMeat + withWheat > 0)
        FeedCitizens(withMeat + withWheat);
    // Called even when everyone was fed, because the same pass heals the fed records and clears
    // their marks.
    DoStarvationDamage(awake - withMeat - withWheat);
    // Done after the meal and the deaths, so that the forecast uses the stock and the people that
    // are left.
    RecalculateCitizensNotGoingToBeFed();
    people.RefreshUI();
}

void Meals::FeedCitizens(int numCitizensFed)
{
    if (numCitizensFed > ListTools::Count(citizenHealths)) {
        Log::Error("NumCitizensFed was higher than the citizen health count");
        numCitizensFed = ListTools::Count(citizenHealths);
    }
    // The longest starved eat first; equals keep their order.
    std::ranges::stable_sort(citizenHealths, std::greater{}, &StarvationInfoStruct::GetStarvationHours);
    for (int i = 0; i < numCitizensFed; ++i)
        citizenHealths[i].SetFed(true);
}

void Meals::DoStarvationDamage(int numCitizensNotFed)
{
    if (numCitizensNotFed >= 1)
        Notifications::Post(Text("0260", numCitizensNotFed));
    const int deaths = WearDownHealths(numCitizensNotFed);
    if (deaths == 0)
        return;
    // Counted first, because the last death ends the run and saves it.
    StatsManager::Instance()->Deaths.AddToCurrentValue(deaths);
    int toolsLost = 0;
    for (int i = 0; i < deaths && people.GetCitizenCount() > 0; ++i)
        toolsLost += StarveSomeone() ? 1 : 0;
    if (people.GetCitizenCount() == 0)
        GameOverByStarvation();
    Notifications::Post(Text("0261", deaths));
    Notifications::Post(Text("0146", toolsLost));
}

int Meals::WearDownHealths(int numCitizensNotFed)
{
    const PopulationData& data = PopulationData::Get();
    int starved = 0;
    std::vector<StarvationInfoStruct> survivors;
    for (StarvationInfoStruct record : citizenHealths) {
        if (record.IsFed()) {
            record.SetFed(false);
            record.ResetStarvationHours();
            record.HealBy(data.recoveryAmount);
        } else if (starved++ < numCitizensNotFed) {
            // Only the first unfed records suffer, up to the number of hungry people. Of 10
            // records with 5 fed and 2 hungry, the other 3 stand for sleepers and pass unchanged.
            // A record that runs out is left out of the survivors.
            if (record.DoStarvationDamage(data.minInflictedStarvationDamage, data.maxInflictedStarvationDamage))
                continue;
            record.IncrementStarvationHours();
        }
        survivors.push_back(record);
    }
    const int deaths = ListTools::Count(citizenHealths) - ListTools::Count(survivors);
    citizenHealths = std::move(survivors);
    return deaths;
}

bool Meals::StarveSomeone()
{
    const int victim = RulesRandom().Range(0, people.GetCitizenCount());
    // Low numbers stand for citizens with a role, the rest for unassigned people: with 12
    // citizens, 11 picks the last of them and 12 someone unassigned.
    if (victim >= ListTools::Count(people.GetCitizens())) {
        people.RemoveUnassigned();
        return false;
    }
    Citizen& citizen = *people.GetCitizens()[victim];
    people.RemoveCitizen(&citizen, true, false);
    // Still readable after the removal, since the citizen lasts until the frame ends. True means
    // that a tool was lost with its bearer outside.
    return citizen.IsOutsideCorvane && InfoOf(citizen.role).tool;
}

void Meals::GameOverByStarvation()
{
    // Set before the run ends, so that the cause is already known when GameOver is called.
    DiedByStarvation = true;
    RunState::Current()->GameOver();
}

} // namespace corvane
