#include "run/saves/game_controller_model.h"

#include "core/constants/global_variables.h"
#include "core/time/day_hour.h"
#include "defence/crates/tactical_package.h"
#include "engine/data/archive.h"
#include "population/roster/citizen_manager.h"
#include "run/game_controller.h"
#include "world/seasons/seasons_controller.h"

#include <algorithm>

namespace corvane {

namespace {

/// The longest fade from one season to the next, in seconds.
constexpr float LongestSeasonFade()
{
    return static_cast<float>(std::ranges::max(GlobalVariables::SEASON_TRANSITION_HOUR_DURATION, {},
                                               &GlobalVariables::SeasonFade::hours)
                                  .hours) *
           GlobalVariables::SECONDS_PER_HOUR;
}

} // namespace

void GameControllerModel::Properties(Archive& archive)
{
    // A day adds one, and a continue keeps a part and takes one off, which never brings it below -1.
    archive.Within("difficulty", difficulty, -1, DayHour::LAST_CREDIBLE_DAY, "is beyond any run");
    archive("IsGameOver", IsGameOver);
    // Every tier of crate can always be dropped, so a town may hold any number of them unopened.
    archive("tacticalPackages", tacticalPackages);
    for (const auto& [property, state] :
         {std::pair{"currentSeasonState", &currentSeasonState}, {"nextSeasonState", &nextSeasonState}}) {
        archive.Within(property, *state, 0, SEASON_STATE_COUNT - 1, "is no season");
    }
    // A fade ends in the frame in which it passes its end.
    archive.Within("currentSeasonTransitionProgress", currentSeasonTransitionProgress, 0, 1, "must be from 0 to 1");
    archive.Within("currentSeasonTransitionDuration", currentSeasonTransitionDuration, 0, LongestSeasonFade(),
                   "is longer than any change of season");
    archive("haltFire", haltFire);
}

void GameControllerModel::Save()
{
    const GameController& run = *GameController::Instance();
    difficulty = run.Difficulty;
    IsGameOver = run.IsGameOver;
    tacticalPackages.clear();
    for (const TacticalPackage* package : run.GetTacticalPackages())
        tacticalPackages.emplace_back(*package);

    const SeasonsController& seasons = *SeasonsController::Instance();
    currentSeasonState = static_cast<int>(seasons.CurrentSeasonState);
    nextSeasonState = static_cast<int>(seasons.NextSeasonState);
    currentSeasonTransitionProgress = seasons.TransitionProgress;
    currentSeasonTransitionDuration = seasons.CurrentTransitionDuration;
    haltFire = CitizenManager::Instance()->HaltFire;
}

void GameControllerModel::Load() const
{
    GameController& run = *GameController::Instance();
    run.Difficulty = difficulty;
    run.IsGameOver = IsGameOver;
    for (const TacticalPackageModel& package : tacticalPackages)
        run.LoadTacticalPackage(package.resources.Load(), {package.xPos, package.yPos}, package.zRot);
    SeasonsController::Instance()->Load(currentSeasonState, nextSeasonState, currentSeasonTransitionProgress,
                                        currentSeasonTransitionDuration);
    CitizenManager::Instance()->SetHaltFire(haltFire);
}

} // namespace corvane
