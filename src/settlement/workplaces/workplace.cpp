/*
 * Takes citizens on and lets them go for buildings with staff. A new job and a stored one both
 * pass through LoadJob, which tests for a place, lists the worker and tells the derived class
 * through SetEmployed; OnKillJob undoes the last two.
 */
#include "settlement/workplaces/workplace.h"

#include "core/text/localisation_manager.h"
#include "core/util/list_tools.h"
#include "population/citizens/citizen.h"
#include "population/roster/citizen_manager.h"

namespace corvane {

bool Workplace::HasJobVacancy(const Citizen* citizen) const
{
    return GetWorkerCount() < jobCapacity && !IsCompromised();
}

std::shared_ptr<Job> Workplace::CreateJob(Citizen& citizen)
{
    // Named with its class, so an override of LoadJob in a derived workplace is not run for new
    // jobs.
    return Workplace::LoadJob(citizen, 0, CreateJobSteps(), 0, 0);
}

std::shared_ptr<Job> Workplace::LoadJob(Citizen& citizen, int currentStep, JobSteps steps, int stepsCompleted,
                                        int loopNum)
{
    if (!HasJobVacancy(&citizen))
        return nullptr;
    ListTools::AddOnce(currentWorkers, &citizen);
    SetEmployed(citizen, true);
    return std::make_shared<Job>(this, std::move(steps), GetRefreshSteps(), false, currentStep, stepsCompleted,
                                 loopNum);
}

void Workplace::OnKillJob(Citizen& citizen)
{
    std::erase(currentWorkers, &citizen);
    SetEmployed(citizen, false);
}

std::string Workplace::DescribeStaff(std::string_view roleID) const
{
    return fmt::format("{}: {}\n{}", Text(roleID), GetWorkerCount(), GetLevelDescription(level));
}

void Workplace::RemoveWorkers(bool died) const
{
    // The copy keeps the loop valid if a removal leads to OnKillJob, which erases from
    // currentWorkers.
    for (Citizen* worker : std::vector(currentWorkers))
        CitizenManager::Instance()->RemoveCitizen(worker, died, false);
}

} // namespace corvane
