/*
 * Checks the walls from several sides: health through upgrades, blows and repairs, the places
 * where people and zombies stand, the pieces drawn, and the gate that opens by day. Most tests set
 * the health or level directly and then let blows, repairs or time act on it. The look of a wall
 * follows its health and the state of the settlement, so those tests run frames before reading it.
 */
#include "defence/night_test.h"
#include "defence/walls/wall_view.h"
#include "engine/graphics/light.h"
#include "engine/graphics/sprite_renderer.h"
#include "population/roles/worker.h"

namespace corvane::test {

using WallTest = NightTest;

TEST_F(WallTest, KeepsItsShareOfHealthThroughAnUpgrade)
{
    Gate().SetCurrentHealth(Gate().GetMaxHealth() / 4);
    // Read before the upgrade, as it forecasts the health at the next level. The forecast and the
    // real result both have to be a quarter of the new maximum.
    const int promised = Gate().CalcCurrentHealthAtNextLevel();
    Gate().LevelUp(false);
    EXPECT_EQ(Gate().GetCurrentHealth(), Gate().GetMaxHealth() / 4);
    EXPECT_EQ(Gate().GetCurrentHealth(), promised);
}

TEST_F(WallTest, TheBlowThatTakesItsLastHealthEndsTheRunOnce)
{
    Gate().SetCurrentHealth(4);
    // With three attackers, others may still strike as the wall falls. The fall must be counted
    // once all the same.
    for (int i = 0; i < 3; ++i)
        Attacker(Gate());
    EXPECT_FALSE(Controller().IsGameOver);
    RunFor(3);
    EXPECT_TRUE(Controller().IsGameOver);
    EXPECT_EQ(StatsManager::Instance()->WallsDestroyed.currentValue, 1);
    EXPECT_EQ(StatsManager::Instance()->WallDamage.currentValue, 3);
}

TEST_F(WallTest, ARepairRestoresWhatIsMissingAndCanBePaidFor)
{
    struct Case {
        int level;
        Resource material;
        int missing, stock, restored;
    };
    Worker& worker = Train<Worker>(Role::Worker);
    // A step restores at most 50, so 200 missing with 100 wood gives 50. It stops at full health,
    // and with 30 wood for 45 missing it restores 30, one unit for each point. At level 4 wood
    // alone restores nothing.
    for (const auto [level, material, missing, stock, restored] :
         {Case{1, Resource::WOOD, 200, 100, 50}, Case{3, Resource::WOOD, 40, 100, 40},
          Case{2, Resource::WOOD, 45, 30, 30}, Case{4, Resource::WOOD, 45, 30, 0},
          Case{7, Resource::SCRAP, 45, 15, 15}}) {
        // Emptying the stock first makes the listed material the sole means of payment, and keeps
        // leftovers from the last case out of this one.
        Inventory().UseResources(Inventory().GetResourceStock());
        Inventory().GainResources(ResourceStruct::Of(material, stock));
        // The level comes first because the maximum health read on the next line depends on it.
        Gate().SetLevel(level);
        Gate().SetCurrentHealth(Gate().GetMaxHealth() - missing);
        Gate().OnFinishStep(worker, 0, 0);
        EXPECT_EQ(Gate().GetCurrentHealth(), Gate().GetMaxHealth() - missing + restored) << "level " << level;
        EXPECT_EQ(Inventory().GetResourceStock(material), stock - restored) << "level " << level;
    }
}

TEST_F(WallTest, AtEveryLevelItsPeopleStandInsideAndItsAttackersOutside)
{
    // One zombie at the gate serves as the measure for all walls, since the position is asked of
    // the wall.
    const Zombie& zombie = *Attacker(Gate());
    const Rect inside = {{Gate().GetBounds().max.x, Gate().GetBounds().min.y},
                         {Section(WallLocation::RIGHT).GetBounds().min.x, Gate().GetBounds().max.y}};
    for (Wall* wall : Buildings().GetWalls())
        for (int level = 1; level < WALL_LEVEL_COUNT; ++level) {
            wall->SetLevel(level);
            const Vec2 attackPos = wall->GetAttackPositionAlongWall(zombie);
            // The vector runs from the nearest point of the wall to the attacker. A positive
            // product with the outward direction means that the attacker stands outside and not
            // within the wall.
            EXPECT_GT(glm::dot(attackPos - wall->GetBounds().ClosestPoint(attackPos), wall->GetOutward()), 0);
            EXPECT_TRUE(inside.Contains(wall->GetRandomPositionAlongWall(0))) << wall->id << " at " << level;
            EXPECT_TRUE(inside.Contains(wall->GetMatchingInnerWallPosition(wall->GetBounds().Centre(), 0)));
        }
}

TEST_F(WallTest, EveryLookCanBeDrawn)
{
    // A piece that is missing from the atlas is an error in the log.
    for (const WallLocation location : {WallLocation::LEFT, WallLocation::BOTTOM_RIGHT}) {
        auto& view = Scene().Add<WallView>(location);
        // The inner loop packs two flags into a number from 0 to 3: 1 is an open gate, 2 is a weak
        // wall, and 3 is both.
        for (int level = 1; level < WALL_LEVEL_COUNT; ++level)
            for (int state = 0; state < 4; ++state)
                view.Show({.level = level, .isWeak = state >= 2, .isGateOpen = state % 2 == 1});
    }
}

TEST_F(WallTest, AtLowHealthItShowsItsBrokenPiecesAndPulsesItsOutlineOnceUntilMendedAbove700)
{
    Wall& wall = Section(WallLocation::TOP_LEFT);
    wall.SetLevel(1);
    const auto pieces = [&](std::string_view kind) {
        int count = 0;
        wall.ForEach<engine::SpriteRenderer>([&](const engine::SpriteRenderer& piece) {
            count += piece.GetSprite().Name().find(kind) != std::string_view::npos ? 1 : 0;
        });
        return count;
    };
    const auto lights = [&] {
        int count = 0;
        wall.ForEach<engine::Light>([&](const engine::Light&) { ++count; });
        return count;
    };
    const int lightsWhenWhole = lights();
    // Sets one point more than wanted and takes it off with a real blow, so the wall reacts to
    // damage and ends at exactly the given health.
    const auto blowTo = [&](int health) {
        wall.SetCurrentHealth(health + 1);
        wall.DamageWall(1);
        RunFrames(1);
    };

    // One point above the limit still counts as whole, while the limit itself already counts as
    // low.
    blowTo(GlobalVariables::WALL_LOW_HEALTH_THRESHOLD + 1);
    EXPECT_EQ(pieces("_broken"), 0);
    EXPECT_EQ(pieces("outline"), 0);
    blowTo(GlobalVariables::WALL_LOW_HEALTH_THRESHOLD);
    EXPECT_GT(pieces("_broken"), 0);
    EXPECT_GT(pieces("outline"), 0);
    RunFor(3.5f);
    EXPECT_GT(pieces("_broken"), 0);
    EXPECT_EQ(pieces("outline"), 0) << "one pulse, and no lasting outline";
    EXPECT_EQ(lights(), lightsWhenWhole);

    // The health touches the safe limit before the blow takes it one below, and that is not enough
    // to allow another pulse.
    blowTo(GlobalVariables::WALL_SAFE_HEALTH_THRESHOLD - 1);
    blowTo(GlobalVariables::WALL_LOW_HEALTH_THRESHOLD);
    EXPECT_EQ(pieces("outline"), 0) << "not mended enough to pulse again";
    // Here the health rises one above the limit before the blow, and the next drop to low health
    // pulses again.
    blowTo(GlobalVariables::WALL_SAFE_HEALTH_THRESHOLD);
    blowTo(GlobalVariables::WALL_LOW_HEALTH_THRESHOLD);
    EXPECT_GT(pieces("outline"), 0);
}

TEST_F(WallTest, TheGateWaitsForThoseOutsideAndForTheSafeMorning)
{
    // A reference, so the checks below read the current look after each wait.
    const WallView::Look& look = Gate().GetView().GetLook();
    Safety& safety = People().safety;
    Strike(1, 7);
    RunFor(1.5f);
    EXPECT_TRUE(look.isGateOpen);

    safety.IncrementNoOfCitizensOutside();
    Strike(2, 20);
    RunFor(1.5f);
    EXPECT_TRUE(look.isGateOpen);
    safety.DecrementNoOfCitizensOutside();
    // Once nobody is outside, the gate waits about a second: still open after 0.9 seconds, closed
    // after 1.1.
    RunFor(0.9f);
    EXPECT_TRUE(look.isGateOpen);
    RunFor(0.2f);
    EXPECT_FALSE(look.isGateOpen);

    // One point above the low limit, so the attacker's blows make the wall weak while the test
    // runs. Morning alone must not open the gate while that zombie lives.
    Gate().SetCurrentHealth(GlobalVariables::WALL_LOW_HEALTH_THRESHOLD + 1);
    Attacker(Gate());
    Strike(3, 7);
    RunFor(2);
    EXPECT_EQ(look, (WallView::Look{.level = 1, .isWeak = true, .isGateOpen = false}));
    Director().KillAllZombies();
    RunFor(3);
    EXPECT_EQ(look, (WallView::Look{.level = 1, .isWeak = true, .isGateOpen = true}));
}

} // namespace corvane::test
