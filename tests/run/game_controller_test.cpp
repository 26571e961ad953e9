/*
 * Takes a run through pausing, its end and its continuation, and checks what it reports as
 * statistics, scores and achievements. Several tests enter the game again without saving by hand,
 * which shows that the controller stored the change itself.
 */
#include "core/achievements/achievements.h"
#include "core/flow/scene_controller.h"
#include "defence/crates/tactical_listing.h"
#include "defence/walls/wall_gate.h"
#include "engine/data/games_service.h"
#include "support/settlement_test.h"

namespace corvane::test {
namespace {

using TheRun = SettlementTest;
using engine::GamesService::BestScore;
using engine::GamesService::Progress;

TEST_F(TheRun, APauseEndsFastForwardAndCannotBeSpedOutOf)
{
    Controller().ToggleFastForward();
    EXPECT_EQ(Time::Scale(), 5);
    Controller().PauseGame(false);
    // Stopping fast forward usually brings the speed back to normal, but here it must not lift the
    // pause. Unpausing then gives 1 and not 5, because the pause has ended fast forward for good.
    Controller().StopFastForward();
    EXPECT_EQ(Time::Scale(), 0);
    Controller().UnpauseGame(false);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TheRun, EndsOnceStaysOverAcrossALoadAndContinuesTheNextMorning)
{
    int endings = 0;
    Controller().AddGameOverListener(&Scene(), [&] { ++endings; });
    Clock().SetDateTime(7, 23, 3, false);
    Controller().SetDifficultyValue(10);
    Buildings().gate->DamageWall(1'000'000);
    // The broken gate has already ended the run, so this second ending must not reach the
    // listener.
    Controller().GameOver();
    RunFrames(1);
    EXPECT_EQ(endings, 1);

    EnterGame();
    EXPECT_TRUE(Controller().IsGameOver);
    EXPECT_EQ(Time::Scale(), 0);

    Controller().ContinueAfterBreach();
    // The repeated call must do nothing, or the difficulty, lowered from 10 to 8, would fall again
    // and the clock would move on beyond 7:00 on day 8.
    Controller().ContinueAfterBreach();
    EXPECT_EQ(Time::Scale(), 1);
    EnterGame();
    EXPECT_FALSE(Controller().IsGameOver);
    EXPECT_EQ(Controller().Difficulty, 8);
    EXPECT_EQ(Clock().GetCurrentDayHour(), (DayHour{8, 7}));
    EXPECT_EQ(Inventory().GetResourceStock().meat, 15);
    EXPECT_GT(Buildings().gate->GetCurrentHealth(), GlobalVariables::WALL_SAFE_HEALTH_THRESHOLD);
}

TEST_F(TheRun, ACrateBringsOnlyThePeopleThereIsRoomFor)
{
    Build("House");
    // Far more people than there are beds for; loading brings in as many as fit and drops the
    // rest, while the wood stays in the package.
    Controller().CreateTacticalPackage({.noOfPeople = 99, .resources = {.wood = 7}});
    EnterGame();
    EXPECT_EQ(People().GetCitizenCount(), People().GetCitizenCapacity());
    EXPECT_EQ(Saved().gameControllerModel.tacticalPackages.at(0).resources.Load().wood, 7);
}

TEST_F(TheRun, ReportsABestValueOnlyWhenItIsPassed)
{
    Stat& crafted = StatsManager::Instance()->ItemsCrafted;
    // Starts at 4 with a best of 9. Adding 5 only equals the best and reports nothing; the next
    // one makes 10 and passes it.
    crafted = {4, 9, crafted.reportNewBest};
    crafted.AddToCurrentValue(5);
    EXPECT_FALSE(Achievements::s_letsGetStarted.IsUnlocked());
    crafted.IncrementCurrentValue();
    EXPECT_TRUE(Achievements::s_letsGetStarted.IsUnlocked());
    EXPECT_FLOAT_EQ(Progress(Achievements::s_gettingTheHangOfIt.id), 0.4f);

    StatsManager::Instance()->BulletsFired.AddToCurrentValue(3);
    SaveAndLoad();
    EXPECT_EQ(StatsManager::Instance()->ItemsCrafted.currentValue, 10);
    // The current value of this statistic does not outlast a load although its best value does,
    // unlike the crafted items, which come back at 10.
    EXPECT_EQ(StatsManager::Instance()->BulletsFired.currentValue, 0);
    EXPECT_EQ(StatsManager::Instance()->BulletsFired.bestValue, 3);
}

TEST_F(TheRun, EarnsScoresAndDayAchievementsOnlyIfBegunInARecentBuild)
{
    // A suffix or an empty build counts as little as an old one. The build that does count comes
    // last, so nothing it earns can be mistaken for the others'.
    for (const auto& [build, counts] :
         {std::pair{"12046", false}, {"13005 beta", false}, {"", false}, {"13005", true}}) {
        LoadEdited([build = build](SaveFileModel& slot) { slot.saveFileInitialBuild = build; });
        // Strikes the morning of day 6, which is what makes the controller report the days
        // survived.
        Clock().SetDateTime(6, 7, 0, true);
        EXPECT_EQ(Achievements::s_stayedQuiet.IsUnlocked(), counts) << build;
        EXPECT_EQ(Progress(Achievements::s_babySteps.id), counts ? 0.5f : 0) << build;
        EXPECT_EQ(BestScore(Leaderboards::s_daysSurvived) > 0, counts) << build;
    }
}

} // namespace
} // namespace corvane::test
