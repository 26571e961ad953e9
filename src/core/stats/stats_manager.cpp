/*
 * Connects the counters to the games service and the clock. A counter whose best value rises calls
 * its callback, which submits a score or reports progress towards achievements, so a run below the
 * record reports nothing. The callbacks are set in the constructor, while the clock is first
 * needed in OnStart.
 */
#include "core/stats/stats_manager.h"

#include "core/achievements/games_service_manager.h"
#include "core/time/time_controller.h"

namespace corvane {

using namespace Achievements;

namespace {

void ReportProgress(int best, std::initializer_list<std::pair<Achievement, float>> goals)
{
    for (const auto& [achievement, goal] : goals)
        GamesServiceManager::Instance()->IncrementAchievement(achievement, static_cast<float>(best), goal);
}

} // namespace

StatsManager::StatsManager()
{
    DaysSurvived.reportNewBest = [](int best) { GamesServiceManager::Instance()->SubmitDaysScore(best, true); };
    ZombiesKilled.reportNewBest = [](int best) {
        GamesServiceManager::Instance()->SubmitZombiesScore(best, true);
        ReportProgress(best, {{s_protectorOfCitizens, 100}, {s_dEADfense, 1000}});
    };
    ItemsCrafted.reportNewBest = [](int best) {
        // Tests for two or more rather than exactly two, since one addition can carry the best
        // from 1 to 5.
        if (best >= 2)
            GamesServiceManager::Instance()->UnlockAchievement(s_letsGetStarted);
        ReportProgress(best, {{s_gettingTheHangOfIt, 25}, {s_craftsman, 100}, {s_masterCrafter, 1000}});
    };
    BuildingsUpgraded.reportNewBest = [](int best) {
        ReportProgress(best, {{s_buildMeUpScotty, 10}, {s_upgradesPeopleUpgrades, 50}, {s_skyHigh, 100}});
    };
}

void StatsManager::OnStart()
{
    TimeController::Instance()->onDayEvent.Add(this, [this] { DaysSurvived.IncrementCurrentValue(); });
}

} // namespace corvane
