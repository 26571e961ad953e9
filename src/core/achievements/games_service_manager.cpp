/*
 * Passes scores and achievements on to the engine's games service after deciding whether the
 * present run may report at all. The public calls go through MayReport, which consults the run's
 * first build if the caller asks for that check. Achievements are also held back once the service
 * has them as unlocked. In the game scene a day listener drives the achievements that depend on
 * the day count; runFirstBuild has to be set before a checked call there, or the call stays
 * silent.
 */
#include "core/achievements/games_service_manager.h"

#include "core/flow/scene_controller.h"
#include "core/time/time_controller.h"
#include "engine/data/games_service.h"

#include <charconv>

namespace corvane {

using namespace Achievements;

bool Achievement::IsUnlocked() const
{
    return engine::GamesService::IsUnlocked(id);
}

void GamesServiceManager::OnStart()
{
    // The day count matters in the game scene alone, so other scenes get no listener. The listener
    // asks for the save check, which keeps runs from old builds silent.
    if (SceneController::Instance()->IsGameScene())
        TimeController::Instance()->AddOnDayListener(this, [this] { CheckDayAchievement(true); });
}

// The whole text must be one number that fits an int. "13005" passes and "13004" is too old;
// "13005a" stops before the end, an empty text yields an error, and so does a number too large for
// int.
bool GamesServiceManager::IsBuildTooOld(std::string_view build)
{
    int number = 0;
    const auto [end, error] = std::from_chars(build.begin(), build.end(), number);
    return error != std::errc() || end != build.end() || number < MIN_BUILD_NUM;
}

bool GamesServiceManager::IsSaveVersionInvalid() const
{
    if (!SceneController::Instance()->IsGameScene())
        return false;
    // Calling an empty std::function would throw, so an unset callback is treated like a null
    // answer: the build is unknown and the run counts as invalid.
    const std::string* build = runFirstBuild ? runFirstBuild() : nullptr;
    return !build || IsBuildTooOld(*build);
}

void GamesServiceManager::SubmitDaysScore(int days, bool checkSaveVersion)
{
    Submit(Leaderboards::s_daysSurvived, days, checkSaveVersion);
}

void GamesServiceManager::SubmitZombiesScore(int zombies, bool checkSaveVersion)
{
    Submit(Leaderboards::s_zombiesKilled, zombies, checkSaveVersion);
}

void GamesServiceManager::SubmitPopulationScore(int population, bool checkSaveVersion)
{
    Submit(Leaderboards::s_population, population, checkSaveVersion);
}

// Scores go out without a look at earlier ones; the save check is the one thing that can stop them
// here.
void GamesServiceManager::Submit(std::string_view leaderboard, int score, bool checkSaveVersion)
{
    if (MayReport(checkSaveVersion))
        engine::GamesService::SubmitScore(leaderboard, score);
}

void GamesServiceManager::UnlockAchievement(Achievement achievement, bool checkSaveVersion)
{
    // MayReport comes first, so a silenced run does not even query the service.
    if (MayReport(checkSaveVersion) && !achievement.IsUnlocked())
        engine::GamesService::Unlock(achievement.id);
}

// Hands over the current total and its goal, not a difference. Repeating a call with the same
// numbers therefore adds nothing up on this side.
void GamesServiceManager::IncrementAchievement(Achievement achievement, float current, float goal,
                                               bool checkSaveVersion)
{
    if (MayReport(checkSaveVersion) && !achievement.IsUnlocked())
        engine::GamesService::ReportProgress(achievement.id, current, goal);
}

// Checks the save once at the top, which is why the calls below can leave their own check at its
// default of false.
void GamesServiceManager::CheckDayAchievement(bool checkSaveVersion)
{
    constexpr int MORNING_AFTER_FIRST_HORDE = 6;
    constexpr std::array<std::pair<Achievement, float>, 5> GOALS = {{{s_babySteps, 10},
                                                                     {s_respectableLeader, 50},
                                                                     {s_surivalist, 100},
                                                                     {s_isAnybodyOutThere, 200},
                                                                     {s_theVarnholt, 365}}};
    if (!MayReport(checkSaveVersion))
        return;
    const int day = TimeController::Instance()->currentDay;
    // An exact match: a call on day 7 or later does not make up for a missed day 6.
    if (day == MORNING_AFTER_FIRST_HORDE)
        UnlockAchievement(s_stayedQuiet);
    // The present day is not over yet, so day - 1 days count as survived. On day 11 s_babySteps
    // gets 10 of 10, and s_respectableLeader gets 10 of 50.
    for (const auto& [achievement, goal] : GOALS)
        IncrementAchievement(achievement, static_cast<float>(day - 1), goal);
}

} // namespace corvane
