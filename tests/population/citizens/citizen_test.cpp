/*
 * Follows citizens through walking, working, nightfall and the loss of their buildings in a
 * running town. The tests set up a town with the fixture's helpers, let simulated time pass until
 * a state is reached, then check position, sprite, stock or counts. Time limits are upper bounds
 * on a walk or a job, so changing speeds or distances can make them fail.
 */
#include "../population_test.h"
#include "defence/walls/wall_gate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/navigation/obstacle.h"
#include "population/citizens/citizen_navigation.h"
#include "population/citizens/figure.h"
#include "population/jobs/job.h"
#include "population/jobs/sleep_location.h"
#include "population/roles/lumberjack.h"
#include "settlement/workplaces/rubble.h"

namespace corvane::test {

namespace {

using Citizens = PopulationTest;
using testing::HasSubstr;

// The sprite's name carries the animation, such as #walk or #carry, which is how a test sees what
// a citizen appears to be doing.
std::string_view Showing(const Citizen& citizen)
{
    return citizen.figure.picture.GetSprite().Name();
}

TEST_F(Citizens, ANewWalkReplacesTheOldAndEndsExactlyOnItsTarget)
{
    Node& walker = Scene().Add<Node>();
    auto& navigation = walker.Add<CitizenNavigation>();
    std::string arrivals;
    // The walker already stands at the origin, so this arrives and calls back before the next line
    // runs.
    navigation.LerpToPosition({0, 0}, 1, [&] { arrivals += "at once,"; });
    navigation.PathfindToPosition({0, 0.01f}, 1, [&] { arrivals += "replaced,"; });
    // Takes over from the walk above before a frame has passed, so that one's callback must never
    // run. The way is 0.5 long, from 0.3 and 0.4, and takes 2 s at 0.25: after 1 s the walker is
    // at (0.15, 0.2).
    navigation.LerpToPosition({0.3f, 0.4f}, 0.25f, [&] { arrivals += "straight"; });

    RunFor(1);
    EXPECT_NEAR(glm::distance(walker.position, {0.15f, 0.2f}), 0, 0.01f);
    RunFor(1.1f);
    EXPECT_EQ(walker.position, Vec2(0.3f, 0.4f));
    EXPECT_EQ(arrivals, "at once,straight");
}

TEST_F(Citizens, EveryPlotOfAFullMapIsReachedRoundTheOtherBuildingsAndInsideTheWalls)
{
    // Plots under rubble aren't free to build on, so the heaps are cleared first and the loop
    // below can fill the whole map.
    for (Rubble* heap : Buildings().rubbles)
        heap->LoadRubble(heap->clearingRequired, true, true);
    while (!Buildings().GetFreePlots().empty())
        Build("House");
    const Vec2 reach = glm::abs(Buildings().gate->GetBounds().max);

    for (const Building* goal : Buildings().buildings) {
        Vec2 from = Buildings().mainBasePos;
        // The first leg starts at the base, which is why the base isn't among the buildings tested
        // for a collision.
        for (const Vec2 to : engine::Obstacle::FindPath(from, goal->WorldPosition())) {
            EXPECT_LT(std::abs(to.x), reach.x);
            for (const Building* other : Buildings().GetBuildingsExcludingBase()) {
                // Smaller than the footprint, so a path may brush a building's edge without
                // failing.
                const Rect core = Rect::Around(other->WorldPosition(), other->GetTemplate().footprint * 0.45f);
                const auto hit = core.RayDistance(from, to - from);
                // The ray's direction is the whole leg, so the distance is a share of it: 0.5 is a
                // hit halfway, while 1.5 lies beyond the waypoint and doesn't count. The goal
                // itself is exempt, as the path ends in it.
                EXPECT_TRUE(other == goal || !hit || *hit > 1) << "through plot " << other->plotReplacedIndex;
            }
            from = to;
        }
    }
}

TEST_F(Citizens, FromTheFarCornersTheWayOutLeadsThroughTheGatewayAndNotThroughTheWall)
{
    Prosper();
    const Rect wall = Buildings().gate->GetBounds();
    for (const Vec2 corner : {Vec2{-1.1f, 1}, Vec2{-1.1f, -1}}) {
        Citizen& walker = Train(Role::Scavenger);
        walker.SetWorldPosition(corner);
        walker.GoToGate(true, {});
        // Stops at the first frame within the wall's bounds, so the height checked next is the one
        // at which the walker crosses.
        ASSERT_TRUE(RunUntil([&] { return wall.Contains(walker.position); }, 10));
        EXPECT_NEAR(walker.position.y, Buildings().gatePos.y, 0.1f);
        People().RemoveCitizen(&walker);
    }
}

TEST_F(Citizens, ALumberjackIsSeenToGoOutChopCarryAndDeliver)
{
    auto& lumberjack = First<Lumberjack>(Role::Lumberjack);
    // With the wood stock emptied, what is there after the delivery must equal the load carried.
    Inventory().UseResources({.wood = Inventory().GetResourceStock().wood});
    ASSERT_TRUE(RunUntil([&] { return lumberjack.IsOutsideCorvane; }, 15));
    EXPECT_THAT(Showing(lumberjack), HasSubstr("#walk"));
    EXPECT_TRUE(lumberjack.figure.IsFacingLeft());

    ASSERT_TRUE(RunUntil([&] { return lumberjack.GetWoodHeld() > 0; }, 15));
    EXPECT_THAT(Showing(lumberjack), HasSubstr("#work"));

    ASSERT_TRUE(RunUntil([&] { return !lumberjack.IsOutsideCorvane; }, 30));
    EXPECT_THAT(Showing(lumberjack), HasSubstr("#carry"));
    EXPECT_FALSE(lumberjack.figure.IsFacingLeft());
    const int load = lumberjack.GetWoodHeld();

    // Working again inside the walls marks the delivery, after which the hands are empty and the
    // tree is counted.
    ASSERT_TRUE(RunUntil([&] { return lumberjack.IsWorking; }, 15));
    EXPECT_EQ(Inventory().GetResourceStock().wood, load);
    EXPECT_EQ(lumberjack.GetWoodHeld(), 0);
    EXPECT_EQ(Stats().TreesChopped.currentValue, 1);
}

TEST_F(Citizens, AtNightfallAllButTheDiggerGoIndoorsWithTheirGoodsDelivered)
{
    EmployEveryRole();
    const Citizen& miner = First(Role::Miner);
    const auto& lumberjack = First<Lumberjack>(Role::Lumberjack);
    // Waits for an awkward moment to strike the hour: the miner is scaled to nothing while in the
    // mine, and the lumberjack still holds wood.
    ASSERT_TRUE(RunUntil([&] { return miner.scale.x == 0 && lumberjack.GetWoodHeld() > 0; }, 60));

    StrikeHour(20);
    EXPECT_EQ(miner.scale, Vec2(1, 1));
    RunFor(25);

    EXPECT_EQ(People().safety.NoOfCitizensOutsideBase, 0);
    EXPECT_EQ(lumberjack.GetWoodHeld(), 0);
    for (const Citizen* citizen : People().GetCitizens()) {
        // The knife fighter stays up as well as the digger. Sleepers are drawn fully transparent,
        // the other two remain visible.
        const bool sleeps = citizen->role != Role::Digger && citizen->role != Role::KnifeFighter;
        EXPECT_EQ(citizen->IsAtSleepingPosition, sleeps) << InfoOf(citizen->role).className;
        EXPECT_EQ(citizen->figure.picture.colour.a, sleeps ? 0 : 1) << InfoOf(citizen->role).className;
    }
    EXPECT_TRUE(First(Role::Digger).IsWorking);
}

TEST_F(Citizens, AWorkerMendsTheWallAndWaitsAtTheBaseForMoreDamage)
{
    Prosper();
    Wall& wall = *Buildings().gate;
    const Citizen& worker = Train(Role::Worker);
    // The gate is undamaged so far, so the worker has nothing to do; the damage below must call
    // him without a new assignment.
    EXPECT_FALSE(worker.IsWorking);

    wall.DamageWall(70);
    EXPECT_TRUE(worker.IsWorking);
    EXPECT_TRUE(RunUntil([&] { return !worker.IsWorking && worker.position == Buildings().mainBasePos; }, 70));
    EXPECT_EQ(wall.GetCurrentHealth(), wall.GetMaxHealth());
}

TEST_F(Citizens, WithoutABedOneSpendsTheNightAtTheBaseAndNotOutInTheForest)
{
    Citizen& lumberjack = First(Role::Lumberjack);
    ASSERT_TRUE(RunUntil([&] { return lumberjack.IsOutsideCorvane; }, 15));
    lumberjack.UnassignSleepLocation();
    // Gives each remaining bed to a new farmer until none is left, so the lumberjack can't be
    // given another.
    while (SleepLocation* bed = Buildings().GetSleepLocation())
        People().Enrol(Role::Farmer, {}).AssignSleepLocation(bed);

    Clock().SetDateTime(1, 20, 0, false);
    lumberjack.OnTurnNight();
    // The message is expected once; taking it from the log also confirms that the citizen did try
    // to go home.
    EXPECT_EQ(TakeLogged("Citizen does not have sleep location but is trying to go home"), 1);
    ASSERT_TRUE(RunUntil([&] { return lumberjack.position == Buildings().mainBasePos; }, 20));
    EXPECT_FALSE(lumberjack.IsOutsideCorvane);

    Clock().SetDateTime(2, 7, 0, false);
    lumberjack.OnTurnDay();
    EXPECT_TRUE(RunUntil([&] { return lumberjack.IsOutsideCorvane; }, 20)) << "back to work in the morning";
}

TEST_F(Citizens, AWorkplaceOrHouseThatGoesInMidStepLeavesNobodyStuck)
{
    EmployEveryRole();
    Building& house = Build("House", 3);
    for (const Role role : {Role::Hunter, Role::Digger, Role::Farmer})
        First(role).ChangeSleepLocation(dynamic_cast<SleepLocation*>(&house));
    const int population = People().GetCitizenCount();
    // Both passes load this same town, so the fire doesn't start from what the demolition left.
    const std::string before = SavedBody();

    for (const bool burns : {false, true}) {
        SCOPED_TRACE(burns ? "fire" : "demolition");
        StoreBody(before);
        EnterGame();
        // Long enough for people to be on their way or at work when the buildings go.
        RunFor(12);
        for (Building* building : Buildings().GetBuildingsExcludingBase()) {
            if (burns)
                building->SetState(Building::BuildingState::ON_FIRE, 2.0f);
            else
                Buildings().DestroyBuilding(building, false);
        }
        RunFor(20);

        EXPECT_EQ(People().GetFarmerCount() + People().GetMinerCount() + People().GetBlacksmithCount(), 0);
        // Farmers, miners and blacksmiths lose their jobs either way, but demolition keeps the
        // people while fire costs three of them.
        EXPECT_EQ(People().GetCitizenCount(), population - (burns ? 3 : 0));
        StrikeHour(20);
        EXPECT_TRUE(RunUntil([] { return First(Role::Hunter).IsAtSleepingPosition; }, 20));
        EXPECT_GT(First(Role::Digger).CurrentJob->StepsCompleted, 0);
    }
}

} // namespace

} // namespace corvane::test
