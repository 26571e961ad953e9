#pragma once

#include "population/jobs/job.h"
#include "population/jobs/job_location.h"
#include "settlement/buildings/building.h"

namespace corvane {

/// A building with places for one role, whose jobs go on until they are killed. A fire kills those who work in it;
/// a demolition only takes their role away.
class Workplace : public Building, public JobLocation {
public:
    bool HasJobVacancy(const Citizen* citizen) const override;
    /// Refuses when it is full or on fire.
    std::shared_ptr<Job> CreateJob(Citizen& citizen) override;
    /// CreateJob for a stored job.
    virtual std::shared_ptr<Job> LoadJob(Citizen& citizen, int currentStep, JobSteps steps, int stepsCompleted,
                                         int loopNum);
    void OnKillJob(Citizen& citizen) override;
    bool CitizenHasFinishedJob(const Citizen& citizen) const override { return false; }

    /// What it adds to the limit of its role.
    virtual int GetJobCapacity() const { return jobCapacity; }
    int GetWorkerCount() const { return static_cast<int>(currentWorkers.size()); }

protected:
    using Building::Building;

    /// The first pass of a new job, and what gives each pass after it.
    virtual JobSteps CreateJobSteps() const = 0;
    virtual Job::RefreshSteps GetRefreshSteps() const = 0;
    /// Lets the citizen know whether it works here.
    virtual void SetEmployed(Citizen& citizen, bool isEmployed) = 0;

    void OnNewLevel() override { jobCapacity = GetCurrentLevelProperties().jobCapacity; }
    void OnBuildingCompromised(bool isLethalEvent) override { RemoveWorkers(isLethalEvent); }
    void OnDestroy() override { RemoveWorkers(false); }
    /// The current level's description below a head count: "Farmers: 2".
    std::string DescribeStaff(std::string_view roleID) const;

private:
    void RemoveWorkers(bool died) const;

    int jobCapacity = 0;
    std::vector<Ref<Citizen>> currentWorkers;
};

} // namespace corvane
