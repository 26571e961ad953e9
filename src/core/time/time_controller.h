#pragma once

#include "core/singleton.h"
#include "core/time/day_hour.h"

namespace corvane {

/// The game's clock: an hour passes in 15 seconds of game time, and the day number rises at 07:00.
/// A listener that throws is logged, and the others still run.
class TimeController : public Singleton<TimeController> {
public:
    // A listener is a method of `owner` or any callable, and goes with its owner.
    template <class Owner, class Listener>
    void AddHourlyListener(Owner* owner, Listener action, bool executeImmediately = false)
    {
        hourlyEvent.Add(owner, action, executeImmediately, currentDay, currentHour);
    }
    template <class Owner, class Listener>
    void AddOnDayListener(Owner* owner, Listener action, bool executeImmediately = false)
    {
        onDayEvent.Add(owner, action, executeImmediately);
    }
    template <class Owner, class Listener>
    void AddOnNightListener(Owner* owner, Listener action, bool executeImmediately = false)
    {
        onNightEvent.Add(owner, action, executeImmediately);
    }
    template <class Owner, class Listener>
    void AddOnLoadedListener(Owner* owner, Listener action, bool executeImmediately = false)
    {
        onTimeControllerLoadedEvent.Add(owner, action, executeImmediately);
    }
    void RemoveHourlyListener(const Node* owner) { hourlyEvent.Remove(owner); }
    void RemoveOnDayListener(const Node* owner) { onDayEvent.Remove(owner); }
    void RemoveOnNightListener(const Node* owner) { onNightEvent.Remove(owner); }

    /// With `executeListeners` it is as if that hour had just struck, but the day number stays as given.
    void SetDateTime(int day, int hour, float timePassedThisHour, bool executeListeners);
    /// SetDateTime for a saved game: the loaded listeners are told too.
    void Load(int day, int hour, float timePassedThisHour, bool executeListeners);

    int GetCurrentDay() const { return currentDay; }
    int GetCurrentHour() const { return currentHour; }
    DayHour GetCurrentDayHour() const { return {currentDay, currentHour}; }
    bool IsDay() const;
    bool IsNight() const { return !IsDay(); }
    bool IsHordeNight() const;

    int currentDay = 0;
    int currentHour = 0;
    /// Seconds.
    float TimePassedThisHour = 0;
    bool IsTimeTicking = true;
    float TickSpeed = 1;

    /// Gives the day and the hour. At 07:00 and 20:00 it follows the day and night events.
    Event<int, int> hourlyEvent;
    Event<> onDayEvent;
    Event<> onNightEvent;
    Event<> onTimeControllerLoadedEvent;

private:
    void OnUpdate() override;
    void StrikeHour();
};

} // namespace corvane
