/*
 * Moves a citizen between bed, gate and work. Work fetches a job and walks to its first step,
 * GoToNextStep covers the short way to each step, and StartNextStep runs it as a routine. The ways
 * home drop the job first and then walk, through the gate if the citizen is outside. IsWorking,
 * IsAtSleepingPosition and IsOutsideCorvane tie these together: they decide whether a call does
 * anything and which way is taken.
 */
#include "population/citizens/citizen.h"

#include "population/citizens/citizen_navigation.h"
#include "population/citizens/figure.h"
#include "population/jobs/job.h"
#include "population/jobs/sleep_location.h"
#include "population/roster/citizen_manager.h"
#include "population/skills/skill_variables.h"
#include "settlement/buildings/buildings_manager.h"

namespace corvane {

namespace {

float WalkingSpeed()
{
    return SkillVariables::Get().CitizenMoveSpeed.Value;
}

} // namespace

Citizen::Citizen(Role role) : role(role), navigation(Add<CitizenNavigation>()), figure(Add<Figure>(InfoOf(role).figure))
{
}

void Citizen::Initialisation(std::shared_ptr<Job> currentJob, SleepLocation* currentSleepLocation)
{
    // A given bed comes first; FindBed looks for another only if there is none.
    AssignSleepLocation(currentSleepLocation);
    FindBed();
    CurrentJob = std::move(currentJob);
    if (!CitizenManager::Instance()->IsSafeAndDay())
        return OnTurnNight();
    // Only a job with at least one step done is taken up on the spot. Any other citizen starts the
    // day the usual way.
    if (!ResumesJobInPlace() || !CurrentJob || CurrentJob->StepsCompleted == 0)
        return OnTurnDay();
    // Or the next call to work would set the steps going a second time.
    IsWorking = true;
    GoToNextStep();
}

void Citizen::Work(bool exitBaseFirst)
{
    IsAtSleepingPosition = false;
    // A second call during work changes nothing but the sleeping flag, so the steps are not
    // started twice.
    if (IsWorking)
        return;
    if (!CurrentJob)
        CurrentJob = CitizenManager::Instance()->RequestJob(*this);
    if (!CurrentJob)
        return;
    const std::optional<Vec2> stepPosition = CurrentJob->GetNextStepPosition();
    if (!stepPosition) {
        // Drops the job as well, so the next call asks for a new one.
        InterruptJob();
        return Log::Warning("Citizen failed to get the next step of their job");
    }
    IsWorking = true;
    if (exitBaseFirst)
        WalkOutTo(*stepPosition);
    else
        navigation.PathfindToPosition(*stepPosition, WalkingSpeed(), [this] { GoToNextStep(); });
}

void Citizen::WalkOutTo(Vec2 stepPosition)
{
    // Calls itself again once through the gate. PassGate has set IsOutsideCorvane by then, so the
    // second call goes straight to the step.
    if (IsOutsideCorvane)
        navigation.LerpToPosition(stepPosition, WalkingSpeed(), [this] { GoToNextStep(); });
    else
        GoToGate(true, [this, stepPosition] { WalkOutTo(stepPosition); });
}

void Citizen::GoToNextStep()
{
    // The job may have been dropped on the way here, which counts the same as having no next step.
    const std::optional<Vec2> stepPosition = CurrentJob ? CurrentJob->GetNextStepPosition() : std::nullopt;
    if (!stepPosition) {
        Log::Warning("Citizen could not get the next job step position");
        return InterruptJob();
    }
    IsAtSleepingPosition = false;
    navigation.LerpToPosition(*stepPosition, JOB_MOVE_SPEED, [this] { StartNextStep(); });
}

void Citizen::StartNextStep()
{
    if (!CurrentJob)
        return;
    figure.SetPose("work");
    // The step runs as a routine of this citizen, so StopAllRoutines in InterruptJob ends it
    // midway.
    StartRoutine(CurrentJob->NextStep(this));
}

void Citizen::InterruptJob()
{
    if (!CurrentJob)
        return;
    // This copy keeps the job alive until the end of the method, even when CurrentJob was its last
    // owner.
    const std::shared_ptr<Job> job = CurrentJob;
    job->KillJob(*this);
    CurrentJob.reset();
    StopAllRoutines();
    IsWorking = false;
    figure.SetPose("idle");
    OnJobInterrupted();
}

void Citizen::GoHome(Action methodToCallOnArrival)
{
    // Someone already in bed stays there, and the callback is not run.
    if (IsAtSleepingPosition)
        return;
    if (!methodToCallOnArrival)
        methodToCallOnArrival = [this] { OnArriveAtHome(); };
    if (!CurrentSleepLocation) {
        Log::Exception("Citizen does not have sleep location but is trying to go home");
        // Left at its work, one from the forest would end its trip out there and wait for good for a bed to
        // call it in: it is not sent out again while it still counts as working.
        return GoToBase(std::move(methodToCallOnArrival));
    }
    InterruptJob();
    WalkToBed(std::move(methodToCallOnArrival));
}

void Citizen::WalkToBed(Action onArrival)
{
    // Looks at the bed again after the gate, so one lost or changed on the way is noticed. Without
    // a bed the walk ends at the base.
    if (IsOutsideCorvane)
        GoToGate(false, [this, onArrival] { WalkToBed(onArrival); });
    else if (CurrentSleepLocation)
        navigation.PathfindToPosition(CurrentSleepLocation->GetSleepingPosition(), WalkingSpeed(), onArrival);
    else
        GoToBase(onArrival);
}

void Citizen::GoToBase(Action methodToCallOnArrival)
{
    InterruptJob();
    IsAtSleepingPosition = false;
    const Vec2 base = BuildingsManager::Instance()->mainBasePos;
    // Inside, the way is searched for; from outside it runs in straight lines, first to the gate
    // and then to the base.
    if (!IsOutsideCorvane)
        return navigation.PathfindToPosition(base, WalkingSpeed(), std::move(methodToCallOnArrival));
    GoToGate(false, [this, base, methodToCallOnArrival] {
        navigation.LerpToPosition(base, WalkingSpeed(), methodToCallOnArrival);
    });
}

void Citizen::GoToGate(bool exitingBase, Action callback)
{
    IsAtSleepingPosition = false;
    const Vec2 gate = BuildingsManager::Instance()->gatePos;
    const Action passThrough = [this, exitingBase, callback] {
        // The flag and the count change before the callback, because WalkOutTo and WalkToBed
        // choose their way by the flag.
        PassGate(exitingBase);
        if (callback)
            callback();
    };
    if (exitingBase)
        navigation.PathfindToPosition(gate, WalkingSpeed(), passThrough, {}, false);
    else
        navigation.LerpToPosition(gate, WalkingSpeed(), passThrough);
}

void Citizen::PassGate(bool exitingBase)
{
    IsOutsideCorvane = exitingBase;
    CitizenManager* people = CitizenManager::Instance();
    // Without a manager the flag is still set, but nobody is counted.
    if (!people)
        return;
    if (exitingBase)
        people->safety.IncrementNoOfCitizensOutside();
    else
        people->safety.DecrementNoOfCitizensOutside();
}

void Citizen::AssignSleepLocation(SleepLocation* place)
{
    // Does not leave an earlier bed: ChangeSleepLocation does that first. Null leaves the citizen
    // without one.
    CurrentSleepLocation = place;
    if (place)
        place->AddCitizen(*this);
}

void Citizen::UnassignSleepLocation()
{
    // The field is cleared before the call, so the citizen has no bed by the time the place
    // removes them.
    if (SleepLocation* place = std::exchange(CurrentSleepLocation, nullptr))
        place->RemoveCitizen(*this);
}

void Citizen::ChangeSleepLocation(SleepLocation* place)
{
    UnassignSleepLocation();
    AssignSleepLocation(place);
    RecalculateSleepLocation();
}

void Citizen::RecalculateSleepLocation()
{
    // GoHome returns at once while this is set, and the citizen would stay at the old bed.
    IsAtSleepingPosition = false;
    if (!ShouldBeAwake())
        GoHome();
}

bool Citizen::FindBed()
{
    if (!CurrentSleepLocation)
        AssignSleepLocation(BuildingsManager::Instance()->GetSleepLocation());
    return CurrentSleepLocation;
}

int Citizen::GetSleepLocationIndex()
{
    // May assign a bed as a side effect. If none is found the result is -1, which callers must not
    // use as an index.
    if (FindBed())
        return BuildingsManager::Instance()->GetSleepLocationIndex(CurrentSleepLocation);
    Log::Exception("Tried to get sleep location index but does not have sleep location");
    return -1;
}

void Citizen::OnDestroy()
{
    // Gives up the job and then the bed, so that neither keeps a citizen who is gone.
    InterruptJob();
    UnassignSleepLocation();
}

void Citizen::OnLateUpdate()
{
    // Who wakes with nothing to do stays in until there is somewhere to go.
    if (IsAtSleepingPosition)
        figure.SetIndoors(true);
    else if (navigation.IsWalking() || IsWorking)
        figure.SetIndoors(false);
}

} // namespace corvane
