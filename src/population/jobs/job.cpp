/*
 * Carries a citizen through the steps of a job, pass after pass, until the job place calls it
 * finished or someone kills it. NextStep waits out one step and passes it to FinishStep, which
 * delivers it, moves the counters and then sends the citizen on, begins a new pass or ends the
 * job. JobKilled is the shared signal: KillJob sets it, and the steps and progress bars read it.
 */
#include "population/jobs/job.h"

#include "core/stats/stats_manager.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "population/citizens/citizen.h"
#include "population/jobs/job_location.h"

namespace corvane {

namespace {

constexpr int MILLISECONDS_PER_DIVISION = 1000;
constexpr int DIVISIONS_PER_STEP_OF_A_TRIP = 2;

/// Null for the roles whose jobs are not counted.
Stat* TripStatistic(Role role)
{
    StatsManager& stats = *StatsManager::Instance();
    switch (role) {
    case Role::Lumberjack:
        return &stats.TreesChopped;
    case Role::Scavenger:
        return &stats.AreasScavenged;
    case Role::Hunter:
        return &stats.AnimalsHunted;
    default:
        return nullptr;
    }
}

} // namespace

Job::Job(JobLocation* location, JobSteps jobSteps, RefreshSteps refreshStepsCallback, bool doProgressBarAcrossAllSteps,
         int currentStep, int stepsCompleted, int loopNum)
    : CurrentStep(currentStep),
      StepsCompleted(stepsCompleted),
      LoopNum(loopNum),
      location(location),
      jobSteps(std::move(jobSteps)),
      refreshStepsCallback(std::move(refreshStepsCallback)),
      doProgressBarAcrossAllSteps(doProgressBarAcrossAllSteps)
{
}

// CurrentStep may come from a stored job, so its range is checked before the steps are indexed.
std::optional<Vec2> Job::GetNextStepPosition() const
{
    if (JobKilled)
        Log::Warning("Attempted to get next step in job that has been killed.");
    else if (CurrentStep < 0 || CurrentStep >= std::ssize(jobSteps))
        Log::Error("A job of {} steps has no step {}", jobSteps.size(), CurrentStep);
    else
        return jobSteps[CurrentStep].position;
    return std::nullopt;
}

Routine Job::NextStep(Citizen* citizen)
{
    // The citizen lets go of a job that its last step has finished.
    const std::shared_ptr<Job> self = shared_from_this();
    if (JobKilled)
        co_return Log::Warning("Attempted to start next step in a killed job");
    if (!engine::NearlyEqual(citizen->WorldPosition(), jobSteps.at(CurrentStep).position))
        co_return Log::Warning("Attempted to start next step in job without being at the step position");

    citizen->OnStepStartSound(GetCurrentStepTime());
    citizen->OnStartStep(CurrentStep, LoopNum);
    DrawProgressBar(citizen->WorldPosition());
    // Nothing looks at JobKilled between this wait and the delivery, so whoever kills the job must
    // also stop this routine, or the step still yields.
    co_await Seconds(InSeconds(GetCurrentStepTime()));
    FinishStep(CurrentStep, *citizen);
}

void Job::DrawProgressBar(Vec2 at)
{
    EffectsAndPopupsManager& effects = *EffectsAndPopupsManager::Instance();
    if (!doProgressBarAcrossAllSteps) {
        const int length = GetCurrentStepTime();
        // Whole seconds only: 3500 ms gives 3 divisions, and less than a second gives 0.
        effects.DrawJobProgressBar(at, length, length / MILLISECONDS_PER_DIVISION, KilledCheck());
    } else if (std::exchange(needStartProgressBarAcrossAllSteps, false)) {
        const int steps = static_cast<int>(jobSteps.size());
        int length = 0;
        for (const JobStep& step : jobSteps)
            length += step.milliseconds;
        // A job taken up midway starts its bar partly filled, with each step counted as an equal
        // share: at step 1 of 4, with 8000 ms in all, 2000 ms have elapsed.
        const int elapsed = static_cast<int>(static_cast<double>(length) * CurrentStep / steps);
        effects.DrawJobProgressBar(at, length, DIVISIONS_PER_STEP_OF_A_TRIP * steps, KilledCheck(), elapsed);
    }
}

std::function<bool()> Job::KilledCheck()
{
    return [job = shared_from_this()] { return job->JobKilled; };
}

void Job::FinishStep(int finishedStep, Citizen& citizen)
{
    // With the place gone there is nobody to deliver to, so the step yields nothing and the
    // counters stay put.
    if (!location)
        return citizen.InterruptJob();
    // Both hooks run before the counters move, so they see the numbers of the step just worked.
    location->OnFinishStep(citizen, finishedStep, LoopNum);
    citizen.OnFinishStep(CurrentStep, LoopNum);
    ++CurrentStep;
    ++StepsCompleted;
    // The step that clears a rubble heap releases the very digger who worked it.
    if (JobKilled || citizen.IsDestroyed())
        return;
    // After the last of 3 steps CurrentStep is 3, which is no valid index until BeginNextPass
    // resets it.
    if (CurrentStep >= std::ssize(jobSteps)) {
        if (location->CitizenHasFinishedJob(citizen))
            return OnJobFinished(citizen);
        BeginNextPass();
    }
    citizen.OnStepFinishSound();
    citizen.GoToNextStep();
}

void Job::BeginNextPass()
{
    if (refreshStepsCallback)
        jobSteps = refreshStepsCallback();
    // StepsCompleted is left to run on: a new job with 3 steps a pass stands at CurrentStep 0,
    // LoopNum 2 and StepsCompleted 6 after two passes.
    CurrentStep = 0;
    ++LoopNum;
}

void Job::OnJobFinished(Citizen& citizen)
{
    // Trips are counted only here, so a job that is broken off adds nothing.
    if (Stat* trips = TripStatistic(citizen.role))
        trips->IncrementCurrentValue();
    // The place is told before the citizen's hook runs, so a hook that looks for new work finds
    // this job already given up.
    KillJob(citizen);
    citizen.OnFinishJob();
}

void Job::KillJob(Citizen& citizen)
{
    // The flag is set before the place is called, so a second kill, even one from within
    // OnKillJob, does nothing.
    if (!std::exchange(JobKilled, true) && location)
        location->OnKillJob(citizen);
}

} // namespace corvane
