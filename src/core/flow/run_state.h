#pragma once

#include "core/constants/global_variables.h"
#include "core/engine_names.h"

namespace corvane {

/// The run as a whole, as the rules and the sound see it: where the world ends, whether the run is over, how hard its
/// nights are, and the news of its speed, its end and its going on after a breach. Run control is the one that keeps
/// it, so the rules end a run without knowing what ending it takes.
class RunState : public Node {
public:
    /// Null in a scene that has no run.
    static RunState* Current() { return current.Get(); }

    /// Ends the run and saves, unless it is over already.
    virtual void GameOver() = 0;

    template <class Owner, class Listener>
    void AddTimeScaleListener(Owner* owner, Listener listener, bool executeImmediately = false)
    {
        onTimeScaleChange.Add(owner, listener, executeImmediately, Time::Scale(), false);
    }
    /// The immediate call is only made if the run is over.
    template <class Owner, class Listener>
    void AddGameOverListener(Owner* owner, Listener listener, bool executeImmediately = false)
    {
        onGameOver.Add(owner, listener, executeImmediately && IsGameOver);
    }
    void RemoveGameOverListener(const Node* owner) { onGameOver.Remove(owner); }
    template <class Owner, class Listener>
    void AddContinueListener(Owner* owner, Listener listener)
    {
        onContinue.Add(owner, listener);
    }

    /// The extent of the world.
    Rect GameViewBounds;
    bool IsGameOver = false;
    /// Sizes the nights. It rises by one each morning.
    int Difficulty = GlobalVariables::STARTING_DIFFICULTY;

    /// Gives the new time scale, and whether it was set by a load, which it never is.
    Event<float, bool> onTimeScaleChange;
    Event<> onGameOver;
    Event<> onContinue;

protected:
    /// The first of a scene is the current one.
    explicit RunState(const Rect& gameViewBounds) : GameViewBounds(gameViewBounds)
    {
        if (!current)
            current = this;
    }

private:
    static inline Ref<RunState> current;
};

} // namespace corvane
