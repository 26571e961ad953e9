#pragma once

#include "core/util/random_point_rect.h"
#include "population/jobs/job.h"
#include "population/jobs/job_location.h"

namespace corvane {

namespace engine {
class SpriteRenderer;
}

class Wall;
struct RubbleData;

/// A heap that covers a group of plots and a wall section. The player pays wood to start on it and sends diggers;
/// once it is cleared the plots are free, the section stands and its neighbours can be cleared in turn.
/// A cleared heap is switched off and not destroyed, because it is still saved.
class Rubble : public Node, public JobLocation {
public:
    /// `plots` is hidden until the heap is cleared.
    Rubble(const RubbleData& data, Node& plots, Wall& associatedWall);

    /// What a tap does. A heap that cannot be cleared yet ignores it.
    void ToggleRubbleMenu();
    void EnableClearing() { canClear = true; }
    bool CanAffordClearing() const;
    /// Does not test the stock: ask CanAffordClearing first.
    void BeginClearing();
    /// A heap stored as cleared goes without its reward, and leaves its wall section to the section's own record.
    void LoadRubble(int storedClearingDone, bool storedClearingStarted, bool storedCanClear);
    /// From 0, without snow, to 1.
    void SetWinterTransitionValue(float value);

    /// Make a place before asking for a digger, and take it away after sending one off.
    void IncreaseJobCapacity() { ++jobCapacity; }
    void DecreaseJobCapacity() { --jobCapacity; }
    /// Takes the latest digger off the heap, for the caller to release. Null if there is none.
    Citizen* RemoveDigger();

    bool HasJobVacancy(const Citizen* citizen) const override;
    std::shared_ptr<Job> CreateJob(Citizen& citizen) override;
    /// CreateJob for a stored job.
    std::shared_ptr<Job> LoadJob(Citizen& citizen, JobSteps steps, int stepsCompleted, int loopNum);
    void OnKillJob(Citizen& citizen) override;
    void OnFinishStep(Citizen& citizen, int stepNum, int loopNum) override;
    bool CitizenHasFinishedJob(const Citizen& citizen) const override { return false; }

    int GetID() const { return id; }
    int GetWoodCost() const { return woodCost; }
    int GetAmountOfClearingDone() const { return amountOfClearingDone; }
    bool GetCanClear() const { return canClear; }
    bool HasStartedClearing() const { return clearingStarted; }
    int GetDiggerCount() const { return static_cast<int>(currentWorkers.size()); }
    /// The box that its picture fills in the world, or filled.
    Rect GetArea() const;
    /// In whole per cent, rounded down.
    float GetPercentageCleared() const;

    const int id;
    const int woodCost;
    /// Steps of digging, each an hour of one digger.
    const int clearingRequired;
    int amountOfClearingDone = 0;
    bool canClear = false;
    bool clearingStarted = false;
    bool FinishedClearing = false;
    int jobCapacity = 0;
    /// In the order they came.
    std::vector<Ref<Citizen>> currentWorkers;

private:
    void AddDigger(Citizen& citizen);
    JobSteps CreateJobStep() const;
    void FinishClearing(bool loading);
    void RewardClearing();
    void GainResources() const;

    const std::vector<int>& accessableRubbleAfterClearing;
    Node& plots;
    Wall& associatedWall;
    engine::SpriteRenderer& summerSprite;
    engine::SpriteRenderer& winterSprite;
    RandomPointRect digArea;
};

} // namespace corvane
