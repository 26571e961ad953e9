#pragma once

#include "core/util/random_point_rect.h"
#include "feedback/audio/audio_manager.h"
#include "settlement/workplaces/workplace.h"

namespace corvane {

/// Where blacksmiths turn scrap into the kind of bullet that the player has chosen.
class Forge : public Workplace {
public:
    Forge();

    static std::string DescribeBuild(const BuildingTemplate& kind);
    static std::string DescribeLevel(const BuildingTemplate& kind, int level);
    std::string GetCurrentLevelDescription() const override { return DescribeStaff("0050"); }

    /// A small forge deals out its fixed working points anew, whatever was stored.
    std::shared_ptr<Job> LoadJob(Citizen& citizen, int currentStep, JobSteps steps, int stepsCompleted,
                                 int loopNum) override;
    void OnFinishStep(Citizen& citizen, int stepNum, int loopNum) override;

    BulletType GetBulletProductionType() const { return currentBulletType; }
    void SetBulletProduction(BulletType bulletProductionType) { currentBulletType = bulletProductionType; }
    void SwitchToBullet1Production() { SetBulletProduction(BulletType::Bullet1); }
    void SwitchToBullet2Production() { SetBulletProduction(BulletType::Bullet2); }
    void SwitchToBullet3Production() { SetBulletProduction(BulletType::Bullet3); }

    BulletType currentBulletType = BulletType::Bullet1;

private:
    JobSteps CreateJobSteps() const override;
    Job::RefreshSteps GetRefreshSteps() const override;
    void SetEmployed(Citizen& citizen, bool isEmployed) override;
    void OnStart() override;
    void OnBuildingCompromised(bool isLethalEvent) override;
    void OnDestroy() override;
    bool HasYard() const;
    JobSteps CreateRandomJobSteps() const;
    JobSteps CreateFixedJobSteps() const;
    /// If not, it says why over the blacksmith's head.
    static bool CanMakeBullets(int amountCanMake, int amountCanStore, const Citizen& citizen);

    RandomPointRect yard;
    AudioManager::CurrentSound forgeAmbience;
};

} // namespace corvane
