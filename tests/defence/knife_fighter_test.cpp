/*
 * Follows knife fighters through a shift: they walk to the wall, are paired with zombies, fight,
 * and go home once the day is safe. Tests read the fighter's state while simulated time runs, and
 * a reference to a zombie turns null once the zombie is gone, which is how a kill is noticed.
 * Setting the clock here does not strike the hour, so the fighters have to notice the morning by
 * themselves.
 */
#include "defence/knife_fighters/knife_fighter.h"
#include "defence/night_test.h"

namespace corvane::test {

namespace {

using enum KnifeFighter::KnifeFighterState;

class KnifeFighterTest : public NightTest {
protected:
    KnifeFighter& Fighter() { return Train<KnifeFighter>(Role::KnifeFighter); }
    // Stops at the first moment the state matches, so states that pass quickly can be caught. It
    // gives up after 20 seconds and returns false.
    bool Reaches(const KnifeFighter& fighter, KnifeFighter::KnifeFighterState state)
    {
        return RunUntil([&] { return fighter.CurrentState == state; }, 20);
    }
};

TEST_F(KnifeFighterTest, HoldsItsWallUntilTheDayIsSafe)
{
    KnifeFighter& fighter = Fighter();
    ASSERT_TRUE(Reaches(fighter, IDLE_AT_WALL));
    // The zombie has to be there before the clock moves to morning. With it alive the day is not
    // safe, and the fighter goes to fight instead of going home.
    const Ref<Zombie> zombie = Attacker(Gate(), 30);
    Clock().SetDateTime(2, 8, 0, false);
    ASSERT_TRUE(Reaches(fighter, ATTACKING_ZOMBIE));
    EXPECT_EQ(fighter.WorldPosition().y, zombie->position.y);
    EXPECT_GT(fighter.WorldPosition().x, Gate().GetBounds().max.x) << "it fights from inside the gate";
    ASSERT_TRUE(RunUntil([&] { return !zombie; }, 30));
    EXPECT_TRUE(Reaches(fighter, IDLE_AT_HOME));
    EXPECT_TRUE(fighter.IsAtSleepingPosition);
}

TEST_F(KnifeFighterTest, LoadedIntoASafeDayItGoesHomeWhateverItWasDoing)
{
    Clock().SetDateTime(2, 8, 0, false);
    // Two of these states speak of a zombie, though none exists in this game. The fighter must
    // still find its way to bed from them.
    for (const auto stored : {IDLE_AT_WALL, MOVING_TO_WALL, MOVING_TO_ZOMBIE, ATTACKING_ZOMBIE}) {
        auto& fighter = dynamic_cast<KnifeFighter&>(People().Enrol(Role::KnifeFighter, {-1, 0}));
        fighter.Initialisation(&Gate(), stored, nullptr);
        EXPECT_TRUE(RunUntil([&] { return fighter.IsAtSleepingPosition; }, 20)) << static_cast<int>(stored);
    }
}

TEST_F(KnifeFighterTest, TheClosestGetsTheZombieAndHandsItOnWhenItLeaves)
{
    KnifeFighter& far = Fighter();
    KnifeFighter& near = Fighter();
    far.SetWorldPosition({-1, 1});
    near.SetWorldPosition({-1, 0});
    const Ref<Zombie> zombie = Attacker(Gate());
    // No frame has run since the zombie appeared, so the pairing happens as it is created. The
    // zombie stands at the middle of the gate, nearer to y 0 than to y 1.
    EXPECT_EQ(near.GetAssignedZombie(), zombie);
    EXPECT_FALSE(far.HasAnAssignedZombie());

    People().RemoveCitizen(&near);
    RunFrames(1);
    EXPECT_EQ(far.GetAssignedZombie(), zombie);
    EXPECT_EQ(Gate().knifeFighterTarget, 1);
    EXPECT_EQ(Buildings().GetKnifeFighterTargetAggregate(), 1);
}

TEST_F(KnifeFighterTest, PairedAnewAfterAKillItGetsItsBreathBackBeforeItWalksOver)
{
    KnifeFighter& fighter = Fighter();
    const Ref<Zombie> first = Attacker(Gate(), 1, 0.3f);
    const Ref<Zombie> second = Attacker(Gate(), 1, 0.7f);
    // A dead zombie stays for a moment with no health left, so the reference can still be read
    // when this becomes true.
    ASSERT_TRUE(RunUntil([&] { return first->GetHealth() <= 0; }, 20));

    // The dead zombie lingers a moment before the section can pair the fighter anew.
    RunFor(0.5f);
    EXPECT_EQ(fighter.GetAssignedZombie(), second);
    // The new target is assigned while the old attack is still winding down. The fighter has to
    // pass through its idle state first and sets off one frame later.
    EXPECT_EQ(fighter.CurrentState, ATTACKING_ZOMBIE);
    ASSERT_TRUE(Reaches(fighter, IDLE_AT_WALL));
    RunFrames(1);
    EXPECT_EQ(fighter.CurrentState, MOVING_TO_ZOMBIE);
    EXPECT_TRUE(RunUntil([&] { return !second; }, 20));
}

TEST_F(KnifeFighterTest, ANewBedInAnUnsafeMorningCallsItHomeButNotAwayFromItsZombieForGood)
{
    KnifeFighter& fighter = Fighter();
    ASSERT_TRUE(Reaches(fighter, IDLE_AT_WALL));
    Clock().SetDateTime(2, 8, 0, false);
    const Ref<Zombie> zombie = Attacker(Gate(), 30);
    RunFrames(1);
    ASSERT_EQ(fighter.CurrentState, MOVING_TO_ZOMBIE);
    EXPECT_FALSE(fighter.ShouldBeAwake());

    // The fighter should be asleep at this hour, so a new bed sends it home although it has a
    // target. The zombie can die only if the fighter turns back to it afterwards.
    fighter.RecalculateSleepLocation();
    EXPECT_TRUE(RunUntil([&] { return !zombie; }, 60)) << "it would wait at home, still on its way";
}

} // namespace

} // namespace corvane::test
