/*
 * Asks for ways round convex shapes and judges the answers from outside. A way leaves out its
 * start and ends with the goal, so a single point means a straight line. The first tests hand
 * their shapes to a PathFinder themselves, while the last one goes through Obstacle::FindPath and
 * lets a node on the stage bring the obstacle.
 */
#include "engine/navigation/obstacle.h"
#include "engine/navigation/path_finder.h"
#include "support/stage_test.h"

namespace corvane::test {

namespace {

using engine::ConvexShape;
using engine::Obstacle;
using engine::PathFinder;
using testing::ElementsAre;

constexpr float CLEARANCE = 0.1f;

ConvexShape Box(Vec2 min, Vec2 max)
{
    return ConvexShape({min, {max.x, min.y}, max, {min.x, max.y}});
}

float Length(Vec2 from, const std::vector<Vec2>& way)
{
    float length = 0;
    // The exchange yields the old position and leaves the new one for the next leg: from (0, 0) by
    // (3, 0) to (3, 4) gives 3 + 4 = 7.
    for (const Vec2 point : way)
        length += glm::distance(std::exchange(from, point), point);
    return length;
}

/// Tests points along the way, so as not to lean on the test that the search itself uses.
bool Crosses(Vec2 from, const std::vector<Vec2>& way, const Rect& box)
{
    for (const Vec2 point : way) {
        // Takes about a hundred samples on each leg. The box is shrunk a little, so that a way
        // along its very edge does not count as crossing.
        for (float share = 0; share < 1; share += 0.01f)
            if (box.Grown(-0.001f).Contains(Lerp(from, point, share)))
                return true;
        from = point;
    }
    return false;
}

TEST(PathFinder, GoesStraightWhenNothingIsInTheWayOrThereIsNoWayRound)
{
    // The first box stands alone. The other four overlap into a ring round the yard from (5, 1) to
    // (6, 2), so its middle cannot be reached from outside.
    PathFinder finder(
        {Box({0, 0}, {1, 1}), Box({4, 0}, {5, 3}), Box({6, 0}, {7, 3}), Box({4, 0}, {7, 1}), Box({4, 2}, {7, 3})},
        CLEARANCE);
    struct Case {
        const char* what;
        Vec2 from, to;
    };
    for (const auto [what, from, to] :
         {Case{"past it", {-1, 0.5f}, {0.5f, 3}}, Case{"out of it", {0.1f, 0.5f}, {2, 0.5f}},
          Case{"into it", {2, 0.5f}, {0.1f, 0.5f}}, Case{"nowhere", {2, 2}, {2, 2}},
          Case{"into a closed yard", {3, 1.5f}, {5.5f, 1.5f}}})
        EXPECT_THAT(finder.Find(from, to), ElementsAre(to)) << what;
}

TEST(PathFinder, TakesTheShorterSideInACurve)
{
    const Vec2 from{-1, 0};
    const std::vector<Vec2> way = PathFinder({Box({0, -3}, {1, 1})}, CLEARANCE).Find(from, {2, 0});

    // Over the top it is a diagonal of root 2, the width of 1 and another diagonal, about 3.83.
    // Below, round y = -3, it would be about 7.3.
    EXPECT_NEAR(Length(from, way), 1 + 2 * std::sqrt(2.0f), 3 * CLEARANCE);
    EXPECT_FALSE(Crosses(from, way, {{0, -3}, {1, 1}}));
    // A dot product above 0.95 allows a turn of about 18 degrees at a point, so a sharp corner
    // fails.
    for (std::size_t i = 2; i < way.size(); ++i)
        EXPECT_GT(glm::dot(glm::normalize(way[i] - way[i - 1]), glm::normalize(way[i - 1] - way[i - 2])), 0.95f);
}

TEST(PathFinder, KeepsOffEveryOtherObstacleInACrowdedField)
{
    // A fixed seed repeats the same field and trips on each run, so a failing trip number can be
    // looked into.
    engine::Random random(7);
    std::vector<Rect> boxes;
    std::vector<ConvexShape> shapes;
    for (int i = 0; i < 49; ++i) {
        // Whole-number division lays out 7 rows of 7: i = 10 lands in column 3, row 1.
        const Vec2 cell(i % 7, i / 7);
        const Rect& box = boxes.emplace_back(Rect::Around(cell + random.PointIn({{0, 0}, {0.2f, 0.2f}}), {0.6f, 0.5f}));
        shapes.push_back(Box(box.min, box.max));
    }
    PathFinder finder(shapes, CLEARANCE);

    for (int trip = 0; trip < 200; ++trip) {
        const Vec2 from = random.PointIn({{-1, -1}, {7, 7}});
        const Vec2 to = random.PointIn({{-1, -1}, {7, 7}});
        const std::vector<Vec2> way = finder.Find(from, to);
        ASSERT_EQ(way.back(), to);
        // A box that holds the start or the goal is left out, since the way cannot help crossing
        // it.
        for (const Rect& box : boxes)
            ASSERT_TRUE(box.Contains(from) || box.Contains(to) || !Crosses(from, way, box)) << "trip " << trip;
    }
}

using Obstacles = StageTest;

TEST_F(Obstacles, CountWhileTheyAreThereAndSwitchedOn)
{
    const auto isInTheWay = [] { return Obstacle::FindPath({4, 0}, {6, 0}).size() > 1; };
    EXPECT_FALSE(isInTheWay());

    Node& house = Scene().Add<Node>();
    house.position = {5, 0};
    // The obstacle blocks the line even at a scale of zero, so the node's scale does not shrink it
    // away.
    house.scale = {0, 0};
    house.Add<Obstacle>(Obstacle::Diamond({1, 0.5f}));
    EXPECT_TRUE(isInTheWay());
    house.SetActive(false);
    EXPECT_FALSE(isInTheWay());
    house.SetActive(true);
    EXPECT_TRUE(isInTheWay());

    house.Destroy();
    RunFrames(1);
    EXPECT_FALSE(isInTheWay());
}

} // namespace

} // namespace corvane::test
