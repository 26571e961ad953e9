#pragma once

#include "core/constants/season_state.h"
#include "core/singleton.h"

namespace corvane {

/// How the land looks at one moment of the year.
struct SeasonLook {
    /// The trees that are going and those that are coming; the same while no change is under way.
    SeasonState from = SeasonState::SUMMER_TWO;
    SeasonState to = SeasonState::SUMMER_TWO;
    float fromOpacity = 0;
    float toOpacity = 1;
    /// How much snow lies on the grass and the rubble, from 0 to 1.
    float winter = 0;

    bool operator==(const SeasonLook&) const = default;
};

/// Takes the land through the fifty-day year. Winter counts only once its fade has completed, and until the fade
/// out of it has. The scenery draws what `lookChanged` tells it.
class SeasonsController : public Singleton<SeasonsController> {
public:
    using SeasonState = corvane::SeasonState;

    static int DayRelativeToYear();
    static bool IsStateWinter(SeasonState state) { return state >= SeasonState::WINTER_EASY; }
    bool IsWinter() const { return IsStateWinter(CurrentSeasonState); }

    void RefreshSeason(int day, int hour);
    /// In seconds of game time; 0 shows the state at once, without making it the current one.
    void BeginSeasonTransition(SeasonState seasonState, float transitionTime);
    void ForceCurrentSprites(SeasonState treeSprite) { BeginSeasonTransition(treeSprite, 0); }
    /// Resumes a fade that was under way.
    void Load(int currentSeasonState, int nextSeasonState, float transitionProgress, float transitionDuration);
    static void SetRubbleWinterTransition(float value);
    const SeasonLook& Look() const { return look; }

    SeasonState CurrentSeasonState = SeasonState::SUMMER_TWO;
    SeasonState NextSeasonState = SeasonState::SUMMER_TWO;
    /// From 0 to a little over 1, and 0 while no fade runs.
    float TransitionProgress = 0;
    float CurrentTransitionDuration = 0;

    Event<const SeasonLook&> lookChanged;

private:
    void OnStart() override;
    Routine FadeSprites(SeasonState seasonState, float transitionDuration);
    void CompleteTransition(SeasonState seasonState);
    void Show(SeasonState from, SeasonState to, float progress);

    SeasonLook look;
    RoutineHandle transition;
};

} // namespace corvane
