#pragma once

#include "settlement/workplaces/workplace.h"

namespace corvane {

/// Where miners go underground for an hour at a time, and come up with stone.
class Mine : public Workplace {
public:
    Mine() : Workplace("Mine") {}

    static std::string DescribeBuild(const BuildingTemplate& kind);
    static std::string DescribeLevel(const BuildingTemplate& kind, int level);
    std::string GetCurrentLevelDescription() const override { return DescribeStaff("0052"); }

    int GetJobCapacity() const override { return IsCompromised() ? 0 : Workplace::GetJobCapacity(); }
    void OnFinishStep(Citizen& citizen, int stepNum, int loopNum) override;

private:
    /// The first trip begins at the entry; the rest only go down and up.
    JobSteps CreateJobSteps() const override;
    JobSteps GetLoopedJobSteps() const;
    Job::RefreshSteps GetRefreshSteps() const override;
    void SetEmployed(Citizen& citizen, bool isEmployed) override;
};

} // namespace corvane
