/*
 * Follows snipers from the foot of the ladder to their post, through shooting, and back to bed.
 * The fixture stocks ten bullets, and the tests measure shooting by how that stock falls. A
 * zombie's beingSniped flag and the sniper's isSniping flag should agree, so tests that end a
 * fight check that neither is left set. Zombies with 1000 health serve as targets that outlast the
 * test.
 */
#include "defence/night_test.h"
#include "defence/snipers/sniper.h"
#include "defence/snipers/tower.h"
#include "engine/graphics/line_renderer.h"

namespace corvane::test {

namespace {

class SniperTest : public NightTest {
protected:
    SniperTest()
    {
        Build("AmmoStore");
        Inventory().GainResources({.bullet1 = 10});
    }

    Sniper& PostedSniper()
    {
        Sniper& sniper = Train<Sniper>(Role::Sniper);
        // Being up the ladder comes first. The three seconds after it let the sniper settle, so
        // that the times measured by the tests start from a sniper that is ready.
        EXPECT_TRUE(RunUntil([&] { return sniper.isUpLadder; }, 20));
        RunFor(3);
        return sniper;
    }

    static int Bullets() { return Inventory().GetResourceStock().bullet1; }
};

TEST_F(SniperTest, SpendsABulletOnEveryShotUntilThereAreNone)
{
    Sniper& sniper = PostedSniper();
    const Ref<Zombie> zombie = Attacker(Gate(), 1000);
    // The first shot must fall between 1.4 and 1.6 seconds after the zombie appears, so aiming
    // takes about a second and a half.
    RunFor(1.4f);
    EXPECT_EQ(Bullets(), 10);
    RunFor(0.2f);
    EXPECT_EQ(Bullets(), 9);
    RunFor(30);
    // Thirty seconds are enough for the nine bullets left. The count of shots then has to match
    // the ten bullets exactly, whether or not every shot hit.
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(StatsManager::Instance()->RifleShots.currentValue, 10);
    EXPECT_LT(zombie->GetHealth(), 1000);
    EXPECT_TRUE(sniper.isSniping) << "it keeps aiming, in case bullets come";
}

TEST_F(SniperTest, TakesTheNextTargetAndFiresAgainOnceBulletsComeBack)
{
    Sniper& sniper = PostedSniper();
    const Ref<Zombie> first = Attacker(Gate());
    const Ref<Zombie> second = Attacker(Gate(), 1000);
    // The reference may already be null when the zombie is gone, so that is tested before asking
    // whether it is dying.
    ASSERT_TRUE(RunUntil([&] { return !first || first->IsDying(); }, 20));
    const int bullets = Bullets();
    ASSERT_GT(bullets, 0);
    EXPECT_TRUE(RunUntil([&] { return Bullets() < bullets; }, 5)) << "it turns to the second zombie";
    EXPECT_TRUE(second->beingSniped);

    ASSERT_TRUE(RunUntil([&] { return Bullets() == 0; }, 40));
    // Time passes with no bullets at all, so the sniper has to pick up the new ones from a long
    // wait and not in the middle of a shot.
    RunFor(5);
    Inventory().GainResources({.bullet1 = 2});
    EXPECT_TRUE(RunUntil([&] { return Bullets() == 0; }, 8)) << "it fires again once bullets come";
    EXPECT_TRUE(sniper.isSniping);
}

TEST_F(SniperTest, TakesNoTargetWhileFireIsHeld)
{
    Sniper& sniper = PostedSniper();
    People().ToggleHaltFire();
    Attacker(Gate());
    RunFor(5);
    EXPECT_EQ(Bullets(), 10);
    People().ToggleHaltFire();
    // No frame runs after fire is allowed again, so lifting the order itself has to give the
    // sniper its target.
    EXPECT_TRUE(sniper.isSniping);
}

TEST_F(SniperTest, AZombiesAlertPassesOverASniperThatIsShooting)
{
    Sniper& atGate = PostedSniper();
    // The second section is raised to level 1 before the second sniper is trained, so that it can
    // serve as a post.
    Section(WallLocation::TOP_LEFT).SetLevel(1);
    Sniper& atTop = PostedSniper();
    Attacker(Gate(), 1000);
    ASSERT_TRUE(atGate.isSniping);
    // The first sniper is busy with the gate's zombie, so the alert has to reach the other one. It
    // takes the target as the zombie appears, with no frame in between.
    Attacker(Section(WallLocation::TOP_LEFT));
    EXPECT_TRUE(atTop.isSniping);
}

TEST_F(SniperTest, SentHomeInMidFightItShootsOnAsItWalksToItsLadder)
{
    Sniper& sniper = PostedSniper();
    const Ref<Zombie> zombie = Attacker(Gate(), 1000);
    RunFor(2);
    const int bullets = Bullets();
    // Called on the sniper directly, while the clock still says 22:00.
    sniper.OnTurnDay();
    RunFor(2.5f);
    EXPECT_TRUE(sniper.isSniping);
    EXPECT_TRUE(zombie->beingSniped);
    EXPECT_LT(Bullets(), bullets);
    EXPECT_TRUE(RunUntil([&] { return sniper.IsAtSleepingPosition; }, 30));
}

TEST_F(SniperTest, SentHomeAsItClimbsUpItComesDownAndStaysHome)
{
    Sniper& sniper = Train<Sniper>(Role::Sniper);
    const Vec2 foot = WallSection::At(WallLocation::LEFT).LadderFoot(0);
    // Catches the moment when the sniper stands exactly at the foot but is not yet counted as up.
    // The order to go home then arrives with the climb already begun.
    ASSERT_TRUE(RunUntil([&] { return sniper.WorldPosition() == foot; }, 20));
    ASSERT_FALSE(sniper.isUpLadder);

    Clock().SetDateTime(2, 8, 0, false);
    sniper.OnTurnDay();
    ASSERT_TRUE(RunUntil([&] { return sniper.IsAtSleepingPosition; }, 30));
    RunFor(5);
    EXPECT_TRUE(sniper.IsAtSleepingPosition) << "the climb it began must not carry it up its post after all";
    EXPECT_FALSE(sniper.isUpLadder);
}

TEST_F(SniperTest, IsAwakeByTheClockAloneAndANewBedByDaySendsItHomeFromItsPost)
{
    Sniper& sniper = PostedSniper();
    // These hours lie on both sides of each change: awake up to 7:00, asleep from then until
    // 20:00.
    for (const auto& [hour, awake] : {std::pair{6, true}, {7, false}, {19, false}, {20, true}}) {
        Clock().SetDateTime(2, hour, 0, false);
        EXPECT_EQ(sniper.ShouldBeAwake(), awake) << hour << ":00";
    }

    Attacker(Gate(), 1000);
    // The loop left the clock at 20:00, so the morning is struck again on the same day. The living
    // zombie keeps the sniper's night from being plainly over when the new bed calls it home.
    Strike(2, 7);
    sniper.RecalculateSleepLocation();
    ASSERT_TRUE(RunUntil([&] { return sniper.IsAtSleepingPosition; }, 30));
    Director().KillAllZombies();
    ASSERT_TRUE(RunUntil([&] { return !sniper.isUpLadder && sniper.IsAtSleepingPosition; }, 30));
    Strike(2, 20);
    EXPECT_TRUE(RunUntil([&] { return sniper.isUpLadder; }, 30)) << "back on a post the next night";
}

TEST_F(SniperTest, FreesItsTargetWhenItGoes)
{
    // Three ways to lose a sniper in the middle of a fight: it leaves its role, its tower is
    // destroyed, or its tower burns.
    const std::vector<std::function<void(Sniper&, Building&)>> endings = {
        [](Sniper& sniper, Building&) { People().RemoveCitizen(&sniper); },
        [](Sniper&, Building& tower) { Buildings().DestroyBuilding(&tower, false); },
        [](Sniper&, Building& tower) { tower.SetState(Building::BuildingState::ON_FIRE, 75); }};
    const Ref<Zombie> zombie = Attacker(Gate(), 1000);
    const int population = People().GetCitizenCount();
    for (const auto& end : endings) {
        Build("Tower");
        const Ref<Sniper> sniper = &PostedSniper();
        ASSERT_TRUE(zombie->beingSniped);
        // The cast throws if the sniper was posted on a wall, so an ending cannot run against the
        // wrong building.
        end(*sniper, dynamic_cast<Tower&>(*sniper->GetSnipingLocation()));
        RunFrames(2);
        EXPECT_FALSE(zombie->beingSniped);
        // The reference may be null by now, as some endings remove the sniper itself.
        EXPECT_FALSE(sniper && sniper->isSniping);
    }
    // Taking a sniper out of its role or destroying its tower leaves the population as it was, so
    // three passes cost one citizen.
    EXPECT_EQ(People().GetCitizenCount(), population - 1) << "only the fire kills";
}

TEST_F(SniperTest, RestoredOnTopByDayItClimbsDownItsLadderOrWhereItStands)
{
    Clock().SetDateTime(2, 9, 0, false);
    const Vec2 top(-1.3f, 0.8f);
    // The cast gives both entries the same pointer type, without which the list would not compile.
    // With a post the sniper comes down at the foot of its ladder, and without one it stays at the
    // same coordinates and walks home from there.
    for (Wall* post : {&Gate(), static_cast<Wall*>(nullptr)}) {
        auto& sniper = dynamic_cast<Sniper&>(People().Enrol(Role::Sniper, top));
        sniper.Initialisation(post, true, false, false, false, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !sniper.isUpLadder; }, 10));
        EXPECT_EQ(sniper.WorldPosition(), post ? WallSection::At(WallLocation::LEFT).LadderFoot(0) : top);
        EXPECT_TRUE(RunUntil([&] { return sniper.IsAtSleepingPosition; }, 20));
    }
}

TEST_F(SniperTest, ItsLaserLightsUpFromTheRifleOutAndANewFadeRunsBesideOneUnderWay)
{
    Sniper& sniper = PostedSniper();
    engine::LineRenderer* laser = nullptr;
    sniper.ForEach<engine::LineRenderer>([&](engine::LineRenderer& line) { laser = &line; });
    ASSERT_NE(laser, nullptr);
    const auto opacityAt = [&](float along) { return laser->gradient.Evaluate(along).a; };

    sniper.SetLaserSightOpacity(0.3f, 1);
    RunFor(0.5f);
    // Halfway through, the first half of the line shows half the opacity, and the rest fades out to the end.
    for (const auto& [along, opacity] : {std::pair(0.0f, 0.15f), {0.5f, 0.15f}, {0.75f, 0.075f}, {1.0f, 0.0f}})
        EXPECT_NEAR(opacityAt(along), opacity, 0.01f) << along;

    sniper.SetLaserSightOpacity(0, 0.25f);
    RunFor(0.3f);
    // By now 0.8 seconds of the first fade have passed, and 0.8 of 0.3 is 0.24. The second fade
    // ended after 0.25 seconds and must not have stopped the first or left its own zero behind.
    EXPECT_NEAR(opacityAt(0), 0.24f, 0.01f) << "the first fade goes on once the second has ended";
    RunFor(0.3f);
    for (const float along : {0.0f, 1.0f})
        EXPECT_FLOAT_EQ(opacityAt(along), 0.3f) << along;
}

} // namespace

} // namespace corvane::test
