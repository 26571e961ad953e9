/*
 * Checks the game clock's announcements, its limits on speed, and the day count that turns over at
 * seven in the morning instead of midnight. The fixture writes what each listener hears into one
 * list, so the tests compare order as well as content.
 */
#include "core/time/time_controller.h"
#include "support/stage_test.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;

struct ClockTest : StageTest {
    ClockTest()
    {
        clock.AddHourlyListener(&clock,
                                [this](int day, int hour) { heard.push_back(fmt::format("{}/{}", day, hour)); });
        clock.AddOnDayListener(&clock, [this] { heard.emplace_back("day"); });
        clock.AddOnNightListener(&clock, [this] { heard.emplace_back("night"); });
    }

    TimeController& clock = Scene().Add<TimeController>();
    std::vector<std::string> heard;
};

TEST_F(ClockTest, AnnouncesDayAndNightBeforeTheirHourAndCountsDaysFromSeven)
{
    for (const int hour : {19, 23, 6}) {
        // Each start is just short of the next hour and set without announcing, so one second of
        // running crosses exactly one hour. Midnight still belongs to day 4; seven o'clock opens
        // day 5.
        clock.SetDateTime(4, hour, 14.9f, false);
        RunFor(1);
    }
    clock.SetDateTime(9, 7, 0, true);
    EXPECT_THAT(heard, ElementsAre("night", "4/20", "4/0", "day", "5/7", "day", "9/7"));
}

TEST_F(ClockTest, PassesOneHourAFrameAtMostAndNoneWhenStopped)
{
    // Fast enough to overrun an hour in every frame, yet two frames give two hours and carry no
    // remainder over.
    clock.TickSpeed = 5000;
    RunFrames(2);
    clock.IsTimeTicking = false;
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("0/1", "0/2"));
    EXPECT_EQ(clock.TimePassedThisHour, 0);
}

TEST_F(ClockTest, SurvivesAListenerThatThrows)
{
    clock.AddOnNightListener(&clock, [] { throw std::runtime_error("mishap"); });
    clock.AddOnNightListener(&clock, [this] { heard.emplace_back("after"); });
    clock.SetDateTime(1, 20, 0, true);
    // The listener added after the throwing one is still called, and so is the hourly one.
    EXPECT_THAT(heard, ElementsAre("night", "after", "1/20"));
    EXPECT_EQ(TakeLogged("On Night Function: Calling TimeController FAILED"), 1);
}

TEST_F(ClockTest, KnowsHordeNights)
{
    struct Case {
        int day, hour;
        bool isHorde;
    };
    // Hour 6 of day 5 is the tail of the night that began at 20 on day 5, as the day changes only
    // at seven.
    for (const auto [day, hour, isHorde] :
         {Case{5, 20, true}, Case{5, 6, true}, Case{5, 19, false}, Case{0, 22, false}, Case{6, 22, false}}) {
        clock.SetDateTime(day, hour, 0, false);
        EXPECT_EQ(clock.IsHordeNight(), isHorde) << day << '/' << hour;
    }
}

TEST_F(ClockTest, ASecondOneDeletesItself)
{
    const Ref<TimeController> second = &Scene().Add<TimeController>();
    // The extra clock is gone after a frame, which empties the Ref, and the first stays the
    // instance.
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(TimeController::Instance(), &clock);
    EXPECT_EQ(TakeLogged("singleton type 'TimeController'"), 1);
}

TEST(DayHour, CountsAcrossTheSmallHours)
{
    struct Case {
        DayHour from;
        int hours;
        DayHour to;
    };
    // Eight plus 20 hours lands on 4 and is still day 3, while 6 plus 1 already reaches day 4.
    // Counting back gives negative hours.
    for (const auto [from, hours, to] : {Case{{3, 20}, 12, {4, 8}}, Case{{3, 6}, 20, {4, 2}}, Case{{3, 8}, 20, {3, 4}},
                                         Case{{3, 7}, 23, {3, 6}}, Case{{3, 6}, 1, {4, 7}}, Case{{3, 7}, 48, {5, 7}}}) {
        EXPECT_EQ(from.AddHours(hours), to) << from.hour << " + " << hours;
        EXPECT_EQ(to.GetHoursUntil(from), -hours);
    }
}

} // namespace
} // namespace corvane::test
