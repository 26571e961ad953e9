/*
 * Checks shared helpers for animation, sliders, random points, texts and graphics quality, each on
 * its own in a bare stage. Time is simulated, so the tests choose how long an effect runs and then
 * compare its end value, often without any tolerance.
 */
#include "core/flow/performance_tracker.h"
#include "core/kit/lerped_slider.h"
#include "core/text/localisation_manager.h"
#include "core/util/animation.h"
#include "core/util/random_point_rect.h"
#include "engine/data/preferences.h"
#include "engine/platform/screen.h"
#include "support/stage_test.h"

namespace corvane::test {
namespace {

using Utilities = StageTest;

TEST_F(Utilities, AMoveEndsExactlyOnItsTargetOrNotAtAll)
{
    const Vec2 target(0.3f, -0.7f);
    struct Case {
        Vec2 start;
        Animation::Move move;
        Vec2 end;
        bool finishes;
    };
    // The first move lasts 0.97 seconds with its delay and must hit the target exactly. The second
    // already starts on its target, so it finishes without waiting out its delay and leaves the
    // node at the origin. The third has no duration: it arrives but does not report a finish. The
    // last has a curve that ends at 0.5, so it stops halfway and does not report one either.
    const Case cases[] = {
        {{0.1f, 0.1f}, {.duration = 0.77f, .delay = 0.2f}, target, true},
        {target, {.delay = 100}, {}, true},
        {{}, {.duration = 0, .delay = 0.5f}, target, false},
        {{}, {.animationCurve = Curve::Linear(0, 0, 1, 0.5f)}, target * 0.5f, false},
    };
    // Taken by value, because the callback is written into the move and the list is const.
    for (Case each : cases) {
        bool finished = false;
        each.move.executeOnFinish = [&] { finished = true; };
        Node& node = Scene().Add<Node>();
        node.StartRoutine(Animation::Animate(&node, each.start, target, each.move));
        RunFor(2);
        node.SetActive(false);
        EXPECT_EQ(node.position, each.end);
        EXPECT_EQ(finished, each.finishes);
    }
}

TEST_F(Utilities, OnlyAFadeInRealTimeRunsInAPause)
{
    auto& held = Scene().Add<engine::Widget>();
    auto& running = Scene().Add<engine::Widget>();
    Time::SetScale(0);
    held.StartRoutine(Animation::OpacityFade(&held, Curve::Linear(0, 0.9f, 0.7f, 0.2f)));
    running.StartRoutine(
        Animation::OpacityFade(&running, Curve::Linear(0, 0.9f, 0.7f, 0.2f), {.ignoreTimeScale = true}));
    RunFor(1);
    // The paused fade has already applied the first value of its curve, so the widget shows 0.9
    // and not its own opacity.
    EXPECT_EQ(held.opacity, 0.9f);
    EXPECT_EQ(running.opacity, 0.2f);
}

TEST_F(Utilities, AMeterGlidesWhileSeenAndJumpsWhileHidden)
{
    auto& meter = Scene().Add<LerpedSlider>(Colour());
    meter.ForceSetMaxValue(10);
    meter.SetValue(12);
    RunFrames(3);
    EXPECT_THAT(meter.GetValue(), testing::AllOf(testing::Gt(0), testing::Lt(10)));
    RunFor(1);
    EXPECT_EQ(meter.GetValue(), 10);
    meter.SetMaxValue(20);
    RunFor(1);
    // The slider was asked for 12 and showed 10 because of its maximum. It keeps the request, so
    // raising the maximum is enough to make it glide on to 12.
    EXPECT_EQ(meter.GetValue(), 12);
    meter.SetActive(false);
    meter.SetValue(3);
    // No frame runs between setting and reading, so a hidden slider has to take its value at once.
    EXPECT_EQ(meter.GetValue(), 3);
}

TEST_F(Utilities, RandomPointsFallEvenlyAmongTheListedRectangles)
{
    Scene().position = {10, 0};
    // The rectangles are relative to the scene, which stands at (10, 0). The first is a single
    // point there, and the second spans 10 to 14 across and -2 to 0 up.
    const RandomPointRect areas(Scene(), {Rect::Around({}, {}), Rect::Around({2, -1}, {4, 2})});
    int inPoint = 0;
    for (int i = 0; i < 1000; ++i) {
        const Vec2 point = areas.GetRandPointFromRandomRect(std::array{0, 1});
        inPoint += point == Vec2(10, 0);
        // The inner parentheses keep the macro from splitting its argument at the commas between
        // the braces.
        ASSERT_TRUE((Rect{{10, -2}, {14, 0}}.Contains(point)));
    }
    // Choosing by area would almost never pick the single point. With an even choice the spread
    // over 1000 draws is about 16, so 60 leaves ample room for chance.
    EXPECT_NEAR(inPoint, 500, 60);
}

TEST_F(Utilities, TextsTakeTheirValuesAsDataAndAnUnknownKeyIsEmpty)
{
    // The value itself looks like a placeholder and a format code, and must come out unchanged.
    EXPECT_THAT(Text("0330", "{value2} '%s"), testing::EndsWith("{value2} '%s"));
    EXPECT_EQ(Text("no such key"), "");
    EXPECT_EQ(TakeLogged("Could not retrieve localized string"), 1);
}

TEST_F(Utilities, TheQualityLevelIsMeasuredOnceAndKept)
{
    for (const auto& [framesPerSecond, level] : {std::pair{50.0f, 0}, {56.0f, 1}}) {
        engine::Preferences::Open({});
        Scene().Add<PerformanceTracker>();
        for (int frame = 0; frame < 700; ++frame)
            stage.RunFrame(1 / framesPerSecond);
        // Sets the opposite level on purpose. The second tracker starts without running a frame,
        // so it cannot measure again and has to bring back the level that was kept.
        engine::Screen::SetQualityLevel(1 - level);
        Scene().Add<PerformanceTracker>().Start();
        EXPECT_EQ(engine::Screen::QualityLevel(), level);
    }
}

} // namespace
} // namespace corvane::test
