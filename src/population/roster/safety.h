#pragma once

#include "core/engine_names.h"

namespace corvane {

class CitizenManager;

/// Decides when the day is safe and lets everyone out, calls them in at nightfall, and counts who is beyond the gate.
class Safety : public Node {
public:
    explicit Safety(CitizenManager& people) : people(people) {}

    /// It is day and no zombie is alerted.
    bool IsSafeAndDay() const;
    /// The immediate call is only made if it is safe and day.
    template <class Owner, class Listener>
    void AddOnSafeListener(Owner* owner, Listener action, bool executeImmediately = false)
    {
        safeEvent.Add(owner, action, executeImmediately && IsSafeAndDay());
    }
    void RemoveOnSafeListener(const Node* owner) { safeEvent.Remove(owner); }

    /// Begins the day's wait for the safe event, in place of any earlier one.
    void WaitUntilSafe();
    Routine WaitUntilSafeRoutine();
    void OnDay();
    /// Lets the citizens out one by one, `interval` seconds apart.
    Routine StaggerCitizenRelease(float interval);
    void OnNight();

    void IncrementNoOfCitizensOutside() { CountThroughGate(1); }
    void DecrementNoOfCitizensOutside() { CountThroughGate(-1); }
    template <class Owner, class Listener>
    void AddCitizenPassedThroughGateListener(Owner* owner, Listener listener)
    {
        citizenPassedThroughGateAction.Add(owner, listener);
    }

    // The achievement for a night that snipers alone defended.
    void StartCheckOnlySnipersUsed();
    void FinishCheckOnlySnipersUsed();

    int NoOfCitizensOutsideBase = 0;
    bool knifeFighterAssignedThisNight = false;
    bool loadedThisNight = false;
    bool snipersShotThisNight = false;

    /// At most once a day, and not at all if night falls first.
    Event<> safeEvent;
    Event<> citizenPassedThroughGateAction;

private:
    void OnStart() override;
    void CountThroughGate(int goingOut);

    CitizenManager& people;
    RoutineHandle waitUntilSafeRoutineInstance;
    RoutineHandle morningRelease;
};

} // namespace corvane
