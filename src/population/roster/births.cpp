/*
 * Turns an hourly gain into births. The gain is read from a curve by the number of sleepers; whole
 * units of progress become citizens while there is room, and the fraction is kept for the next
 * hour. An hour that begins with a full settlement sets the progress to zero.
 */
#include "population/roster/births.h"

#include "core/stats/stats_manager.h"
#include "core/text/localisation_manager.h"
#include "core/text/notifications.h"
#include "core/time/time_controller.h"
#include "population/roster/citizen_manager.h"
#include "population/roster/population_data.h"

#include <cmath>

namespace corvane {

void Births::OnStart()
{
    TimeController::Instance()->AddHourlyListener(this, &Births::UpdateBirthProgress);
}

bool Births::HasRoom() const
{
    return people.GetCitizenCount() < people.citizenCapacity;
}

void Births::UpdateBirthProgress(int days, int hours)
{
    BirthProgress = HasRoom() ? BirthProgress + GetNextBirthProgressDelta() : 0;
    int born = 0;
    // With progress at 2.3 and one free place, one is born, 1.3 is left, and dropping the whole
    // part leaves 0.3.
    for (; BirthProgress >= 1 && HasRoom(); BirthProgress -= 1, ++born)
        BirthCitizen();
    // Births for which there was no room are not saved up.
    BirthProgress -= std::floor(BirthProgress);
    if (born > 0) {
        StatsManager::Instance()->Births.AddToCurrentValue(born);
        Notifications::Post(born == 1 ? Text("0307") : Text("0308", born));
    }
    people.RefreshUI();
}

float Births::GetNextBirthProgressDelta() const
{
    constexpr double FOUR_DECIMALS = 1e4;
    const auto sleepers = static_cast<float>(people.meals.GetNumberSleepingCitizens());
    const double delta = PopulationData::Get().citizenBirthrateCurve.Evaluate(sleepers);
    // Rounded to four decimals: 0.04567 becomes 0.0457.
    return static_cast<float>(std::nearbyint(delta * FOUR_DECIMALS) / FOUR_DECIMALS);
}

void Births::BirthCitizen()
{
    people.RecruitNewCitizen(1);
}

} // namespace corvane
