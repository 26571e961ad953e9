#pragma once

#include <memory>

namespace corvane {

class Citizen;
class Job;

/// A node where citizens find work: a farm, forge or mine, the forest, a rubble heap or a wall section.
class JobLocation {
public:
    virtual ~JobLocation() = default;

    /// Those who look for a place on anyone's behalf pass no citizen.
    virtual bool HasJobVacancy(const Citizen* citizen) const = 0;
    /// Takes the citizen on. Null means that the place refuses.
    virtual std::shared_ptr<Job> CreateJob(Citizen& citizen) = 0;
    /// The citizen works here no longer.
    virtual void OnKillJob(Citizen& citizen) = 0;
    /// Delivers what a step that was worked to its end yields.
    virtual void OnFinishStep(Citizen& citizen, int stepNum, int loopNum) = 0;
    /// Asked after every pass; true ends the job.
    virtual bool CitizenHasFinishedJob(const Citizen& citizen) const = 0;
};

} // namespace corvane
