#pragma once

#include "core/engine_names.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class Citizen;
class JobLocation;

/// A place in the world and how long to work there.
struct JobStep {
    Vec2 position{};
    int milliseconds = 0;
};

using JobSteps = std::vector<JobStep>;

constexpr float InSeconds(int milliseconds)
{
    return static_cast<float>(milliseconds) / 1000;
}

/// One citizen's work order at one job place: steps that are worked in passes until the place calls the job finished
/// or the citizen kills it. Make it with `std::make_shared`: its last step and its progress bars outlive its holder.
class Job : public std::enable_shared_from_this<Job> {
public:
    using RefreshSteps = std::function<JobSteps()>;

    /// Without `refreshStepsCallback` every pass has the same steps. The counters are for a stored job.
    Job(JobLocation* location, JobSteps jobSteps, RefreshSteps refreshStepsCallback, bool doProgressBarAcrossAllSteps,
        int currentStep = 0, int stepsCompleted = 0, int loopNum = 0);

    /// Nothing for a killed job or a step that does not exist.
    std::optional<Vec2> GetNextStepPosition() const;
    /// Milliseconds.
    int GetCurrentStepTime() const { return jobSteps.at(CurrentStep).milliseconds; }

    /// Works the current step. It is a routine of `citizen`, who must stand at the step's position.
    Routine NextStep(Citizen* citizen);
    /// Delivers the step, then ends the job or sends the citizen on to the next step.
    void FinishStep(int finishedStep, Citizen& citizen);
    void OnJobFinished(Citizen& citizen);
    /// Tells the job place, once. Stopping the step that is being worked is up to the citizen.
    void KillJob(Citizen& citizen);

    const JobSteps& GetJobSteps() const { return jobSteps; }
    JobLocation* GetJobLocation() const { return location; }

    int CurrentStep;
    /// Over all passes.
    int StepsCompleted;
    /// The passes that lie behind it.
    int LoopNum;
    bool JobKilled = false;

private:
    void DrawProgressBar(Vec2 at);
    /// What a bar asks of the job. It holds on to the job, so that the bar still sees it killed once its citizen has
    /// let go of it.
    std::function<bool()> KilledCheck();
    void BeginNextPass();

    Ref<JobLocation> location;
    JobSteps jobSteps;
    RefreshSteps refreshStepsCallback;
    bool doProgressBarAcrossAllSteps;
    bool needStartProgressBarAcrossAllSteps = true;
};

} // namespace corvane
