#pragma once

#include "core/singleton.h"
#include "core/util/random_point_rect.h"
#include "population/jobs/job.h"
#include "population/jobs/job_location.h"

namespace corvane {

/// Where lumberjacks, hunters and scavengers work. It never runs out of places and keeps no state. A job is one trip
/// to one point, as long as its maker's carrying capacity asks; each step adds to the load, not to the stock.
class Forest : public Singleton<Forest>, public JobLocation {
public:
    Forest();

    bool HasJobVacancy(const Citizen* citizen) const override { return true; }
    std::shared_ptr<Job> CreateJob(Citizen& citizen) override;
    /// CreateJob for a stored trip.
    std::shared_ptr<Job> LoadJob(Citizen& citizen, int currentStep, JobSteps steps, int loopNum);
    void OnKillJob(Citizen& citizen) override {}
    void OnFinishStep(Citizen& citizen, int stepNum, int loopNum) override;
    bool CitizenHasFinishedJob(const Citizen& citizen) const override { return true; }

private:
    /// Empty for a role that has no business here.
    JobSteps CreateTrip(const Citizen& citizen) const;
    JobSteps CreateLumberjackTrip() const;
    JobSteps CreateHunterTrip() const;
    JobSteps CreateScavengerTrip() const;

    RandomPointRect areas;
};

} // namespace corvane
