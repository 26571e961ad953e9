#pragma once

#include "core/util/random_point_rect.h"
#include "settlement/workplaces/workplace.h"

namespace corvane {

/// A wheat field. Every step that a farmer works is a harvest, whose size depends on the crop's growth phase, the
/// season and the weather.
class Farm : public Workplace {
public:
    static constexpr int GROWTH_PHASES = 4;
    static constexpr int HARVESTS_PER_PHASE = 4;

    Farm();

    static std::string DescribeBuild(const BuildingTemplate& kind);
    static std::string DescribeLevel(const BuildingTemplate& kind, int level);
    std::string GetCurrentLevelDescription() const override { return DescribeStaff("0049"); }

    void OnFinishStep(Citizen& farmer, int stepNum, int loopNum) override;
    /// Between the two yields by the drought's `severity`. A half is rounded to the even number.
    static int CalculateWheatYieldDueToDrought(int normalYield, int worstCaseDroughtYield, float severity);

    int GetCurrentGrowthPhase() const { return currentGrowthPhase; }
    void SetCurrentGrowthPhase(int value);
    int GetPhaseHarvestCount() const { return phaseHarvestCount; }
    void SetPhaseHarvestCount(int value) { phaseHarvestCount = value; }

private:
    JobSteps CreateJobSteps() const override;
    Job::RefreshSteps GetRefreshSteps() const override;
    void SetEmployed(Citizen& citizen, bool isEmployed) override;
    void OnNewLevel() override;
    void OnBuildingCompromised(bool isLethalEvent) override;
    int CurrentYield() const;
    void IncrementGrowthPhase();
    void ShowGrowthPhase();

    RandomPointRect fieldAreas;
    int currentGrowthPhase = 0;
    int phaseHarvestCount = 0;
};

} // namespace corvane
