/*
 * Plays the game screen by touch to check which menu, overlay or notice is on top and whether the
 * world beneath takes input. Several tests make saves fail by opening a second database on the
 * same file and acting inside its Write, which holds the file for as long as the callback runs.
 * Failures logged on purpose are collected with TakeLogged, and the tests that expect a fixed
 * number of them check the count.
 */
#include "core/achievements/achievements.h"
#include "core/text/localisation_manager.h"
#include "core/touch/world_button.h"
#include "engine/data/database.h"
#include "game_ui/screen_test.h"
#include "run/saves/game_database_interface.h"
#include "scenes/way_out.h"
#include "world/map/map_data.h"

namespace corvane::test {

using Menus = ScreenTest;

TEST_F(Menus, OneIsOpenAtATimeAndTheWorldIsFreeWhenNoneIs)
{
    EXPECT_TRUE(IsWorldFree());
    Tap("peopleMenuButton");
    EXPECT_FALSE(IsWorldFree());

    // Both fingers are down before either lifts, and both lift in the same frame. Without one menu
    // giving way to the other, two would be left open.
    Press("craftMenuButton", 0);
    Press("resourcesMenuButton", 1);
    Release({0, 1});
    EXPECT_FALSE(IsShown("peopleMenu"));
    EXPECT_FALSE(IsShown("craftMenu"));
    EXPECT_TRUE(IsShown("resourceMenu"));

    Tap("resourcesMenuButton");
    EXPECT_TRUE(IsWorldFree());
}

TEST_F(Menus, AnOverlayClosesOnlyItself)
{
    Tap("moreMenuButton");
    Tap("moreMenu/restartButton");
    ASSERT_TRUE(IsShown("popup"));
    Tap("cancelButton");
    EXPECT_FALSE(IsShown("popup"));
    EXPECT_TRUE(IsShown("moreMenu"));
    EXPECT_FALSE(IsWorldFree());
}

TEST_F(Menus, AFingerThatWasDownBeforeAPauseCannotCloseItsOverlay)
{
    // Finger 1 rests on a menu button while finger 0 pauses the game. Its release then arrives
    // with the overlay up and must neither close that nor open the people menu.
    Press("peopleMenuButton", 1);
    Tap("pauseButton");
    Release({1});
    EXPECT_TRUE(IsShown("pauseMenu"));
    EXPECT_FALSE(IsShown("pauseButton"));

    Tap("resumeButton");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsShown("pauseButton"));
    EXPECT_TRUE(IsWorldFree());
}

TEST_F(Menus, ABreachCoversEverythingUntilTheRunIsContinuedEvenAfterALoad)
{
    Tap("peopleMenuButton");
    Controller().GameOver();
    // The open menu is checked only after a frame has run, not straight after the call.
    Step();
    EXPECT_FALSE(IsShown("peopleMenu"));

    // The test makes no save of its own, so the loss must already be in the slot for its menu to
    // come up after loading.
    EnterWithScreen();
    // This button lies under the game over menu, and touching it must not bring up anything in its
    // place.
    Tap("craftMenuButton");
    ASSERT_TRUE(IsShown("gameOverMenu"));
    EXPECT_FALSE(IsShown("pauseMenu"));

    Tap("continueButton");
    EXPECT_FALSE(Controller().IsGameOver);
    EXPECT_TRUE(IsWorldFree());
    EXPECT_TRUE(IsShown("pauseButton"));
}

TEST_F(Menus, StarvationCannotBeContinued)
{
    People().meals.GameOverByStarvation();
    // The tap is expected to do nothing: the run stays lost, the blocker is shown, and the way to
    // the main menu remains open.
    Tap("continueButton");
    EXPECT_TRUE(Controller().IsGameOver);
    EXPECT_TRUE(IsShown("continueBlockerPanel"));
    EXPECT_TRUE(IsEnabled("gameOverMenu/menuButton"));
}

TEST_F(Menus, ALostRunThatCannotBeRestartedKeepsItsMenu)
{
    Controller().GameOver();
    Step();
    engine::Database rival(engine::Database::defaultConfiguration);
    // The restart is tapped while the rival holds the file, so its save fails and the player must
    // not be left without a menu.
    rival.Write([this] { Tap("gameOverMenu/restartButton"); });
    EXPECT_GT(TakeLogged("could not be saved"), 0);
    EXPECT_TRUE(IsShown("gameOverMenu"));
}

TEST_F(Menus, LeavingAfterAFailedSaveAsksFirstOrSaysWhatIsLost)
{
    int leftAnyway = 0;
    int lost = 0;
    const Action leave = [&] { ++leftAnyway; };
    // The game then ends with a failure.
    const Action playLost = [&] { ++lost; };
    // A full disk: every save fails while another holds the file.
    const auto closeWindow = [&](bool canStay) {
        engine::Database rival(engine::Database::defaultConfiguration);
        bool mayLeave = false;
        rival.Write([&] {
            // Losing the focus triggers a save, which fails here. That is the one logged failure
            // when the player can stay; when nobody can answer, MayLeave's own attempt adds the
            // second.
            stage.SetFocus(false);
            mayLeave = MayLeave(canStay, leave, playLost);
            stage.SetFocus(true);
        });
        // Where nobody can answer, the save is tried once more.
        EXPECT_EQ(TakeLogged("could not be saved"), canStay ? 1 : 2);
        // Focus is back by now, so the popup can be answered with ordinary taps.
        return mayLeave;
    };
    // With no failed save behind it, MayLeave agrees at once and runs neither callback, as the
    // totals further down confirm.
    EXPECT_TRUE(MayLeave(true, leave, playLost)) << "nothing is lost";

    EXPECT_FALSE(closeWindow(true));
    ASSERT_TRUE(IsShown("popup"));
    EXPECT_EQ(TextOf("popup/messageLabel"), Text("save.failed.leave"));
    Tap("popup/cancelButton");
    EXPECT_FALSE(IsShown("popup"));
    EXPECT_FALSE(Controller().IsGamePaused) << "the player plays on";
    EXPECT_EQ(lost, 0);

    EXPECT_FALSE(closeWindow(true));
    // Confirming runs both callbacks, whereas cancelling above ran neither, so each counter stands
    // at 1.
    Tap("popup/confirmButton");
    EXPECT_EQ(leftAnyway, 1);
    EXPECT_EQ(lost, 1);

    // Capturing has to start before the window closes, since the message is written during that
    // call. No popup is possible in this case, so the loss goes to stderr and playLost runs a
    // second time.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(closeWindow(false));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("could not be saved"));
    EXPECT_EQ(lost, 2);
}

TEST_F(Menus, ASaveThatFailsInAPauseIsToldAtOnceUntilTimeRunsAgain)
{
    const auto failToSave = [] {
        engine::Database rival(engine::Database::defaultConfiguration);
        rival.Write([] { GameDatabaseInterface::Instance()->SaveGame(); });
    };
    Tap("pauseButton");
    failToSave();
    EXPECT_EQ(TakeLogged("could not be saved"), 1);
    // The game is paused, so the notice must not depend on game time to appear.
    RunFor(1);
    ASSERT_TRUE(IsShown("urgentNotice"));
    EXPECT_EQ(TextOf("urgentText"), Text("save.failed"));

    Tap("resumeButton");
    EXPECT_FALSE(IsShown("urgentNotice"));
    failToSave();
    EXPECT_EQ(TakeLogged("could not be saved"), 1);
    // One frame gives the notice the chance to appear, so that its absence means something.
    Step();
    EXPECT_FALSE(IsShown("urgentNotice")) << "while time runs, the notification tells it";
}

TEST_F(Menus, ASignalLongAfterAFailedSaveInTheBackgroundSavesWhatItNowCan)
{
    {
        // The inner scope destroys the rival before MayLeave is called, so the file is free for
        // the next attempt.
        engine::Database rival(engine::Database::defaultConfiguration);
        rival.Write([&] { stage.SetFocus(false); });
    }
    EXPECT_EQ(TakeLogged("could not be saved"), 1);
    // The disk has been cleared meanwhile, and the window is still in the background.
    testing::internal::CaptureStderr();
    // Nobody can be asked, so the save is tried again. This time it works, which clears the failed
    // state and leaves stderr empty.
    EXPECT_TRUE(MayLeave(false, [] {}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(GameDatabaseInterface::Instance()->LastSaveFailed());
}

TEST_F(Menus, TheHiddenFindShowsItsPictureAndUnlocksItsAchievement)
{
    WorldButton* tin = WorldButton::At(MapData::Get().hiddenFind);
    ASSERT_TRUE(tin);
    EXPECT_FALSE(Achievements::s_whatRemains.IsUnlocked());
    // The press goes straight to the world button, without a finger or the canvas in between.
    tin->OnPress();
    EXPECT_TRUE(IsShown("imagePopup"));
    EXPECT_TRUE(Achievements::s_whatRemains.IsUnlocked());
    Tap("imagePopup/closeButton");
    EXPECT_TRUE(IsWorldFree());
}

TEST_F(Menus, ADragScrollsAListAndPressesNothing)
{
    Tap("craftMenuButton");
    // The position is read only after the menu has had time to settle, so that its own movement
    // isn't taken for scrolling.
    RunFor(0.5f);
    const Vec2 start = Find("axeCell/craftButton").ScreenRect().Centre();
    Press("axeCell/craftButton");
    // The finger moves up in two frames, to 20 and then 40 above its start. Both offsets count
    // from the start, not from each other.
    for (const float lift : {20.0f, 40.0f}) {
        engine::Input::FeedMove(0, start - Vec2(0, lift));
        Step();
    }
    Release();
    EXPECT_LT(Find("axeCell/craftButton").ScreenRect().Centre().y, start.y);
    // The finger was put down on the craft button, so an axe in stock would mean that the drag had
    // also pressed it.
    EXPECT_EQ(Inventory().GetToolStock(Tool::AXE), 0);
}

} // namespace corvane::test
