/*
 * Moves the land from one season state to the next and tells listeners how it looks on the way.
 * The hourly event leads to `RefreshSeason`, which begins a fade on the days and hours in the
 * table. The fade's routine calls `Show` once a frame and then makes the new state the current
 * one. A transition of no length skips the routine and only shows the state.
 */
#include "world/seasons/seasons_controller.h"

#include "core/achievements/games_service_manager.h"
#include "core/constants/global_variables.h"
#include "core/text/localisation_manager.h"
#include "core/text/notifications.h"
#include "core/time/time_controller.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/workplaces/rubble.h"

#include <algorithm>

namespace corvane {

using namespace GlobalVariables;

namespace {

// The old trees only begin to go when the new ones stand, so that the forest is never seen through.
const Curve FADE_IN = Curve::EaseInOut(0, 0, 0.7f, 1);
const Curve FADE_OUT = Curve::EaseInOut(0.3f, 0, 1, 1);

const char* NameOf(SeasonState state)
{
    // The state's number is the index, so the names must keep the order of the states. A number
    // beyond them makes `at` throw.
    constexpr std::array<const char*, SEASON_STATE_COUNT> NAMES = {"SUMMER_ONE",  "SUMMER_TWO",    "SUMMER_THREE",
                                                                   "AUTUMN_ONE",  "AUTUMN_TWO",    "AUTUMN_THREE",
                                                                   "WINTER_EASY", "WINTER_MEDIUM", "WINTER_HARD"};
    return NAMES.at(static_cast<std::size_t>(state));
}

} // namespace

int SeasonsController::DayRelativeToYear()
{
    // In a year of 50 days, day 120 is day 20.
    return TimeController::Instance()->currentDay % DAYS_IN_A_YEAR;
}

void SeasonsController::OnStart()
{
    TimeController::Instance()->hourlyEvent.Add(this, &SeasonsController::RefreshSeason);
}

void SeasonsController::RefreshSeason(int day, int hour)
{
    for (const SeasonStart& start : SEASON_START_TRANSITION_TIMES) {
        // Day and hour must match exactly, so a season starts only if this is called for that very
        // hour.
        if (start.dayOfYear != day % DAYS_IN_A_YEAR || start.hour != hour)
            continue;
        // Every state in the table of starts needs an entry among the durations, because the
        // result of the search is used directly.
        const int hours = std::ranges::find(SEASON_TRANSITION_HOUR_DURATION, start.state, &SeasonFade::state)->hours;
        const int first = static_cast<int>(start.state);
        // Winter's severity is drawn from the table's state up to the last one, which relies on
        // the winter states closing the enum. The other seasons draw no number from the rules.
        const int chosen = IsStateWinter(start.state) ? RulesRandom().Range(first, SEASON_STATE_COUNT) : first;
        BeginSeasonTransition(static_cast<SeasonState>(chosen), static_cast<float>(hours) * SECONDS_PER_HOUR);
    }
}

void SeasonsController::BeginSeasonTransition(SeasonState seasonState, float transitionTime)
{
    // A refused request is dropped, not queued, and leaves the next state and the duration of the
    // running fade alone.
    if (transition.IsRunning())
        return Log::Warning("Rejected visual season transition as transition is already currently executing");
    CurrentTransitionDuration = transitionTime;
    NextSeasonState = seasonState;
    if (transitionTime > 0)
        transition = StartRoutine(FadeSprites(seasonState, transitionTime));
    else
        Show(seasonState, seasonState, 1);
}

void SeasonsController::Load(int currentSeasonState, int nextSeasonState, float transitionProgress,
                             float transitionDuration)
{
    // A fade that still ran would make the call below refuse the loaded one.
    transition.Stop();
    CurrentSeasonState = static_cast<SeasonState>(currentSeasonState);
    TransitionProgress = transitionProgress;
    // A fade that was saved before its first step must go on too, or its season would be shown and never reached.
    const bool isFading = transitionProgress != 0 || nextSeasonState != currentSeasonState;
    BeginSeasonTransition(static_cast<SeasonState>(nextSeasonState), isFading ? transitionDuration : 0);
    // The call above stored 0 if nothing was fading, so the saved duration is put back.
    CurrentTransitionDuration = transitionDuration;
}

Routine SeasonsController::FadeSprites(SeasonState seasonState, float transitionDuration)
{
    Log::Info("Began season transition to: {}. Current progress is: {}", NameOf(seasonState), TransitionProgress);
    // Starts from the stored progress, which lets a loaded fade go on from where it was. With a
    // duration of 10 seconds, a frame of 0.5 adds 0.05.
    while (TransitionProgress <= 1) {
        Show(CurrentSeasonState, seasonState, TransitionProgress);
        co_await EndOfFrame();
        TransitionProgress += Time::Delta() / transitionDuration;
    }
    CompleteTransition(seasonState);
}

void SeasonsController::CompleteTransition(SeasonState seasonState)
{
    // Must be read before the current state changes. A change from one winter state to another
    // then posts nothing.
    const bool wasWinter = IsWinter();
    TransitionProgress = 0;
    CurrentSeasonState = seasonState;
    Show(seasonState, seasonState, 1);
    if (!wasWinter && IsWinter()) {
        Notifications::Post(Text("0309"));
    } else if (wasWinter && !IsWinter()) {
        Notifications::Post(Text("0310"));
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_noWinterLastsForever);
    }
    Log::Info("Season transition to: {} completed", NameOf(seasonState));
}

void SeasonsController::Show(SeasonState from, SeasonState to, float progress)
{
    look = {from, to, 1 - FADE_OUT.Evaluate(progress), FADE_IN.Evaluate(progress)};
    // The greater of the two and not their sum, which would pass 1 between two winter states: 0.8
    // and 0.8 must stay 0.8.
    look.winter = std::max(IsStateWinter(from) ? look.fromOpacity : 0, IsStateWinter(to) ? look.toOpacity : 0);
    SetRubbleWinterTransition(look.winter);
    lookChanged.Raise(look);
}

void SeasonsController::SetRubbleWinterTransition(float value)
{
    for (Rubble* heap : BuildingsManager::Instance()->rubbles)
        heap->SetWinterTransitionValue(value);
}

} // namespace corvane
