#pragma once

#include "core/engine_names.h"
#include "population/citizens/role.h"

#include <memory>

namespace corvane {

class CitizenNavigation;
class Figure;
class Job;
class SleepLocation;

/// Someone with a role. It holds a job and a bed and knows the errands that every role is made of; the roles decide
/// in the hooks which errand comes when. CitizenManager makes and releases citizens.
class Citizen : public Node {
public:
    /// World units a second, between the steps of a job and on top of a post.
    static constexpr float JOB_MOVE_SPEED = 0.1f;

    /// Takes the bed, or else the first free one, and begins the day or the night. Either argument may be null.
    void Initialisation(std::shared_ptr<Job> currentJob, SleepLocation* currentSleepLocation);

    /// In the morning, once it is safe.
    virtual void OnTurnDay() = 0;
    virtual void OnTurnNight() = 0;
    virtual bool ShouldBeAwake() const = 0;
    virtual void OnFinishJob() {}
    virtual void OnStartStep(int stepNum, int loopNum) {}
    virtual void OnFinishStep(int stepNum, int loopNum) {}
    /// `stepDuration` is in milliseconds.
    virtual void OnStepStartSound(int stepDuration) {}
    virtual void OnStepFinishSound() {}

    /// Sets out for the job, asking for one if need be. Without work the citizen stays where it is.
    void Work(bool exitBaseFirst);
    void GoToNextStep();
    void StartNextStep();
    /// Kills the job, and with it all of the citizen's routines. Without a job it does nothing.
    void InterruptJob();
    void AssignJob(std::shared_ptr<Job> job) { CurrentJob = std::move(job); }
    const std::shared_ptr<Job>& GetCurrentJob() const { return CurrentJob; }

    /// The arrival action is OnArriveAtHome unless one is given. Without a bed, home is the main base.
    void GoHome(Action methodToCallOnArrival = {});
    void GoToBase(Action methodToCallOnArrival = {});
    void GoToGate(bool exitingBase, Action callback);
    void OnLeaveHome() { IsAtSleepingPosition = false; }
    virtual void OnArriveAtHome() { IsAtSleepingPosition = true; }

    /// Does not give up a bed held before.
    void AssignSleepLocation(SleepLocation* place);
    void UnassignSleepLocation();
    /// Moves house, and walks over if it is time to sleep.
    void ChangeSleepLocation(SleepLocation* place);
    /// Looks for its bed anew after the house has changed.
    void RecalculateSleepLocation();
    /// Takes a free bed if it has none. -1 if there is none.
    int GetSleepLocationIndex();

    const Role role;
    CitizenNavigation& navigation;
    Figure& figure;

    std::shared_ptr<Job> CurrentJob;
    Ref<SleepLocation> CurrentSleepLocation;
    /// It has set out for a job or is at it.
    bool IsWorking = false;
    bool IsOutsideCorvane = false;
    bool IsAtSleepingPosition = false;

protected:
    explicit Citizen(Role role);

    /// Gives up the job and the bed.
    void OnDestroy() override;
    /// Keeps the figure indoors while the citizen is.
    void OnLateUpdate() override;
    /// For whatever a role must undo when its work is broken off.
    virtual void OnJobInterrupted() {}
    /// Whether a stored job that was under way is taken up on the spot, without the walk to work.
    virtual bool ResumesJobInPlace() const { return false; }

private:
    /// Whether it has a bed, after taking a free one if need be.
    bool FindBed();
    void PassGate(bool exitingBase);
    void WalkToBed(Action onArrival);
    void WalkOutTo(Vec2 stepPosition);
};

} // namespace corvane
