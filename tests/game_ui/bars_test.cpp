/*
 * Drives the top bar and the side panel's touch buttons on a running game screen. The bar is
 * tested by handing values to its controller and reading the labels. The panel is tested by
 * striking an hour, letting frames run, pressing, and then looking at the time scale, the button
 * states or the halt-fire flag.
 */
#include "core/flow/game_start_info.h"
#include "core/touch/touch_button.h"
#include "game_ui/bars/top_bar_controller.h"
#include "game_ui/screen_test.h"

namespace corvane::test {

using TopBar = ScreenTest;

TEST_F(TopBar, WritesTheDateAndTheStock)
{
    TopBarController::Instance()->SetDate(3, 9);
    // 12.25 is exact in binary, so the expected 12.2 rules out rounding halves up, which would
    // give 12.3. The bullet count left out here keeps its default and shows as the 0 in "30/4/0".
    TopBarController::Instance()->SetStock({.meat = 12.25f, .wheat = 7.333333f, .bullet1 = 30, .bullet2 = 4});
    EXPECT_EQ(TextOf("dateLabel"), "Day 3, 09:00");
    EXPECT_EQ(TextOf("meatLabel"), "12.2");
    EXPECT_EQ(TextOf("wheatLabel"), "7.333333");
    EXPECT_EQ(TextOf("bulletsLabel"), "30/4/0");
    EXPECT_EQ(TextOf("peopleLabel"), "5");
}

class SidePanel : public ScreenTest {
protected:
    // The setting is static and outlives the fixture, so it is put back for whichever test runs
    // next in this process.
    ~SidePanel() override { GameStartInfo::TOGGLE_FAST_FORWARD = false; }

    /// Leaves the button held, or switched on.
    void FastForwardAtNight(bool withToggle)
    {
        GameStartInfo::TOGGLE_FAST_FORWARD = withToggle;
        EnterWithScreen();
        Strike(GlobalVariables::NIGHT_HOUR);
        // The buttons take no press until the panel has slid in, which one second covers.
        RunFor(1);
        // Finger 1 holds the button because Tap works with finger 0 and would lift it.
        Press(withToggle ? "toggleFastForwardButton" : "holdFastForwardButton", 1);
        if (withToggle)
            Release({1});
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(Time::Scale(), GlobalVariables::FAST_FORWARD_MULT);
        EXPECT_FALSE(IsShown(withToggle ? "holdFastForwardButton" : "toggleFastForwardButton"));
    }

    bool IsSwitchedOn(std::string_view button) { return dynamic_cast<TouchButton&>(Find(button)).IsInAltToggleState(); }
};

TEST_F(SidePanel, FastForwardEndsAtDawnAndAtAPause)
{
    const std::array<Action, 2> interruptions = {[] { Strike(GlobalVariables::DAY_HOUR); },
                                                 [this] {
                                                     Tap("pauseButton");
                                                     Tap("resumeButton");
                                                 }};
    for (const bool withToggle : {false, true})
        for (const Action& interrupt : interruptions) {
            FastForwardAtNight(withToggle);
            interrupt();
            EXPECT_EQ(Time::Scale(), 1) << "toggle: " << withToggle;
            // For the hold button the finger is still down here, and lifting it late must not
            // alter the scale again.
            Release({1});
            EXPECT_EQ(Time::Scale(), 1) << "toggle: " << withToggle;
            EXPECT_FALSE(IsSwitchedOn("toggleFastForwardButton"));
        }
}

TEST_F(SidePanel, CannotBePressedUntilItHasSlidInEvenAcrossAPause)
{
    EXPECT_FALSE(IsShown("holdFastForwardButton"));
    Strike(GlobalVariables::NIGHT_HOUR);
    Tap("pauseButton");
    // Two seconds of frames at a standstill must not count towards the slide; only the second
    // after resuming does.
    RunFor(2);
    Tap("resumeButton");
    EXPECT_FALSE(IsEnabled("holdFastForwardButton"));
    RunFor(1);
    EXPECT_TRUE(IsEnabled("holdFastForwardButton"));
}

TEST_F(SidePanel, HoldFireSurvivesALoadAndEndsAtDawn)
{
    ReenterEdited([](SaveFileModel& slot) {
        slot.timeModel.hour = 22;
        slot.gameControllerModel.haltFire = true;
    });
    RunFor(1);
    EXPECT_TRUE(People().HaltFire);
    EXPECT_TRUE(IsSwitchedOn("haltFireButton"));

    Tap("haltFireButton");
    EXPECT_FALSE(People().HaltFire);
    // Fire is held once more so that dawn has something to end.
    Tap("haltFireButton");
    EXPECT_TRUE(People().HaltFire);
    Strike(GlobalVariables::DAY_HOUR);
    EXPECT_FALSE(People().HaltFire);
}

} // namespace corvane::test
