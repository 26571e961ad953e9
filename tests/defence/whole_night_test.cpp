/*
 * Runs the game as a player would meet it, with its own citizens and a moving clock, once from a
 * new game to its loss and once from an edited save. Both end in a lost game, the second already
 * while loading.
 */
#include "defence/night_test.h"

namespace corvane::test {

using WholeNightTest = SettlementTest;

TEST_F(WholeNightTest, LeftAloneANewGameSurvivesItsFirstNightAndIsLostByDayFifteen)
{
    Controller().StartFastForward();
    // Read after fast forward has begun, because the time scale it sets shortens a day in real
    // seconds.
    const float realSecondsPerDay = GlobalVariables::SECONDS_PER_HOUR * GlobalVariables::HOURS_PER_DAY / Time::Scale();
    EXPECT_TRUE(RunUntil([] { return Controller().IsGameOver; }, 14 * realSecondsPerDay));
    EXPECT_GT(Clock().currentDay, 1);
}

TEST_F(WholeNightTest, AWallThatFallsDuringTheLoadLeavesEveryCitizenInTheSlot)
{
    const int population = People().GetCitizenCount();
    LoadEdited([](SaveFileModel& slot) {
        slot.timeModel.hour = 23;
        // With one point of health, the two zombies already beating on this wall bring it down
        // within two frames.
        slot.buildingsManagerModel.walls.at(0).currentHealth = 1;
        const ZombieModel attacker{.xPos = -1.4f, .health = 10, .zombieTask = ZombieTask::DAMAGING_WALL};
        slot.zombieManagerModel.zombieGroups.push_back({.zombies = {attacker, attacker}});
    });
    RunFrames(2);
    EXPECT_TRUE(Controller().IsGameOver);

    // Entering again must find the full population and both zombies, which shows that the early
    // loss did not overwrite the slot with a half-loaded game.
    EnterGame();
    EXPECT_TRUE(Controller().IsGameOver);
    EXPECT_EQ(People().GetCitizenCount(), population);
    EXPECT_EQ(ZombieManager::Instance()->GetAllZombies().size(), 2);
}

} // namespace corvane::test
