/*
 * Copies a job's steps and counters into a plain record and checks them on the way through the
 * archive. LoadSteps turns the stored steps back into the form that a workplace takes, while the
 * counters are read straight from the record.
 */
#include "population/records/job_model.h"

#include "population/records/record_limits.h"

namespace corvane {

namespace {

/// Ten minutes, in milliseconds.
constexpr int LONGEST_STEP = 600'000;

} // namespace

void JobStepModel::Properties(Archive& archive)
{
    RecordLimits::Coordinate(archive, "posX", posX);
    RecordLimits::Coordinate(archive, "posY", posY);
    RecordLimits::Count(archive, "time", time, LONGEST_STEP);
}

JobModel::JobModel(const Job& job)
    : CurrentStep(job.CurrentStep), JobKilled(job.JobKilled), StepsCompleted(job.StepsCompleted), LoopNum(job.LoopNum)
{
    for (const JobStep& step : job.GetJobSteps())
        JobSteps.push_back({step.position.x, step.position.y, step.milliseconds});
}

void JobModel::Properties(Archive& archive)
{
    // The steps go first because their number sets the range of CurrentStep: three steps allow 0
    // to 2.
    archive.List("JobSteps", JobSteps, MOST_STEPS);
    // A digger's job may have no steps, and then stands at the first.
    archive.Keep("CurrentStep", CurrentStep, 0, std::max(0, static_cast<int>(std::ssize(JobSteps)) - 1),
                 "is no step of the job");
    archive("CurrentStep", CurrentStep);
    archive.Require(CurrentStep >= 0 && (CurrentStep < std::ssize(JobSteps) || CurrentStep == 0), "CurrentStep",
                    "is no step of the job");
    archive("JobKilled", JobKilled);
    RecordLimits::Count(archive, "StepsCompleted", StepsCompleted);
    RecordLimits::Count(archive, "LoopNum", LoopNum);
}

JobSteps JobModel::LoadSteps() const
{
    // Inside JobModel the bare name JobSteps means the member, so the type needs its namespace.
    corvane::JobSteps steps;
    for (const JobStepModel& step : JobSteps)
        steps.push_back({{step.posX, step.posY}, step.time});
    return steps;
}

} // namespace corvane
