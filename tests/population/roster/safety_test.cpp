/*
 * Follows people between bed and work as night, day and zombies change whether it is safe to go
 * out. The tests place the clock just before an hour and let it pass, counting the safe events or
 * looking at who lies in bed and who works.
 */
#include "../population_test.h"
#include "core/achievements/achievements.h"
#include "defence/zombies/zombie.h"
#include "defence/zombies/zombie_manager.h"

namespace corvane::test {

namespace {

class DailyRound : public PopulationTest {
protected:
    void CountSafeEvents()
    {
        People().safety.AddOnSafeListener(&Scene(), [this] { ++safeEvents; });
    }

    void PutEveryoneToBed()
    {
        StrikeHour(20);
        // Removes the zombies that came with nightfall, so that the tests start from a quiet night
        // and add their own.
        ZombieManager::Instance()->KillAllZombies();
        RunFor(14);
    }

    int safeEvents = 0;
};

TEST_F(DailyRound, NobodyGoesOutUntilTheLastAlertedZombieIsGone)
{
    CountSafeEvents();
    PutEveryoneToBed();
    // One second before 7:00, so the three seconds below carry the clock into the day while the
    // zombie still stands.
    Clock().SetDateTime(2, 6, GlobalVariables::SECONDS_PER_HOUR - 1, false);
    AlertedZombie();
    RunFor(3);
    EXPECT_EQ(safeEvents, 0);
    EXPECT_TRUE(First(Role::Hunter).IsAtSleepingPosition);

    ZombieManager::Instance()->KillAllZombies();
    RunFor(3);
    EXPECT_EQ(safeEvents, 1);
    EXPECT_TRUE(First(Role::Hunter).IsWorking);
}

TEST_F(DailyRound, AGameLoadedByDayUnderAttackGetsItsSafeEventAndAQuietOneDoesNot)
{
    SaveAndLoad();
    CountSafeEvents();
    RunFor(1);
    EXPECT_EQ(safeEvents, 0);

    AlertedZombie();
    RunFor(3);
    SaveAndLoad();
    // A load needs the listener added again, and the one from before must not fire as well, or the
    // count would reach 2.
    CountSafeEvents();
    ASSERT_FALSE(People().IsSafeAndDay());
    ZombieManager::Instance()->KillAllZombies();
    RunFor(3);
    EXPECT_EQ(safeEvents, 1);
    EXPECT_TRUE(First(Role::Hunter).IsWorking);
}

TEST_F(DailyRound, AReleaseThatNightOvertakesSendsNobodyElseOut)
{
    PutEveryoneToBed();
    // Night falls 0.05 seconds after the release begins: the lumberjack is already out, the others
    // are still waiting their turn, and all three must end up in bed.
    Clock().SetDateTime(2, 19, GlobalVariables::SECONDS_PER_HOUR - 0.05f, false);
    People().safety.WaitUntilSafe();
    ASSERT_TRUE(First(Role::Lumberjack).IsWorking);

    RunFor(2);
    for (const Role role : {Role::Lumberjack, Role::Scavenger, Role::Hunter})
        EXPECT_TRUE(First(role).IsAtSleepingPosition);
}

TEST_F(DailyRound, OnlyANightWithoutKnivesOrALoadCountsAsTheSnipers)
{
    const auto passNight = [this](const Action& meanwhile) {
        StrikeHour(20);
        meanwhile();
        // Set after the interruption, so that a load in between cannot fail the night merely by
        // losing this flag.
        People().safety.snipersShotThisNight = true;
        ZombieManager::Instance()->KillAllZombies();
        StrikeHour(7, 2);
        RunFor(1);
        return Achievements::s_riflesAreRifle.IsUnlocked();
    };
    // The fighter is released only after nightfall, which is too late for that night. From then on
    // there is none, so the second night fails through the load alone, and the one that succeeds
    // comes last.
    EXPECT_FALSE(passNight([] { People().RemoveLastKnifeFighter(); }));
    EXPECT_FALSE(passNight([this] { SaveAndLoad(); }));
    EXPECT_TRUE(passNight([] {}));
}

} // namespace

} // namespace corvane::test
