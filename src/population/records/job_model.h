#pragma once

#include "population/jobs/job.h"

namespace corvane {

struct JobStepModel {
    void Properties(Archive& archive);

    float posX = 0;
    float posY = 0;
    /// Milliseconds.
    int time = 0;
};

/// A job in a save slot: the steps of its present pass and its counters.
struct JobModel {
    /// Far more than any job has.
    static constexpr std::size_t MOST_STEPS = 1000;

    JobModel() = default;
    explicit JobModel(const Job& job);

    void Properties(Archive& archive);
    corvane::JobSteps LoadSteps() const;

    std::vector<JobStepModel> JobSteps;
    int CurrentStep = 0;
    bool JobKilled = false;
    int StepsCompleted = 0;
    int LoopNum = 0;
};

} // namespace corvane
