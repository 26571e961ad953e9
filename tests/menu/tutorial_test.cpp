/*
 * Plays the tutorial from the first save slot and checks its lines, menus, arrows and dialogue
 * box, and what it hands over to the game. The fixture opens the menu through its base class and
 * then enters the tutorial, so a test that needs other starting values must open the menu again,
 * set them and enter once more. PlayImpatiently joins the helpers: it runs a frame, notes which
 * line shows in which phase, then presses whatever is open. The camera tour at the end uses a bare
 * stage without menu or tutorial.
 */
#include "core/achievements/achievements.h"
#include "core/assets/resource_access.h"
#include "core/text/localisation_manager.h"
#include "core/touch/in_world_touch_handler.h"
#include "core/touch/world_button.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/text_field.h"
#include "menu/menu_scene_test.h"
#include "menu/theme/tutorial_theme.h"
#include "menu/tutorial/menus/tutorial_ui_controller.h"
#include "menu/tutorial/tutorial_animation_controller.h"
#include "menu/tutorial/tutorial_arrow.h"
#include "menu/tutorial/tutorial_controller.h"
#include "run/saves/save_file_model.h"

namespace corvane::test {

class Tutorial : public MenuSceneTest {
protected:
    Tutorial() { Enter(); }
    // Input is shared by the whole process, so a finger fed as held down would still be down in
    // the next test.
    ~Tutorial() override { engine::Input::Reset(); }

    void Enter()
    {
        Press("savePanel1/playButton");
        // The scene change takes some frames, and the tutorial's singletons are used by the tests
        // straight after this.
        RunUntil([] { return SceneController::Instance()->IsTutorialScene(); }, 3);
    }

    static int Phase() { return TutorialController::Instance()->GetCurrentPhaseIndex(); }

    /// Presses, in any order, every button that is open but the skip button.
    void PressEverything()
    {
        // The list is gathered before the first press, so a button that opens because of one waits
        // for the next call. One that closes meanwhile may still be picked, and Press then ignores
        // it.
        std::vector<Ref<TouchButton>> open;
        Scene().ForEach<TouchButton>([&](TouchButton& button) {
            if (button.IsActive() && button.IsInteractable() && button.name != "skipButton")
                open.emplace_back(&button);
        });
        for (std::size_t presses = open.size(); presses > 0; --presses) {
            TouchButton& button = *CosmeticRandom().Pick(open);
            // A button in the world counts as pressable just while the world's touch handler is
            // active; buttons of the interface have no such condition.
            if (!dynamic_cast<WorldButton*>(&button) || InWorldTouchHandler::Instance()->IsActive())
                Press(button);
        }
    }

    /// Plays to the naming view, and returns by its index the phase in which each line was first seen.
    std::map<int, int> PlayImpatiently(float frameSeconds)
    {
        const auto& words = Find<engine::Label>("textObject");
        std::vector<std::string> lines;
        for (const char* key : ResourceAccess::TUTORIAL_DIALOGUE)
            lines.push_back(Text(key));
        std::map<int, int> phases;
        // Play ends when the naming view stops time, which shows as a scale of zero. The limit of
        // 900 simulated seconds keeps a tutorial that hangs from looping forever: at 0.1 s a frame
        // it gives up after about 9000 frames.
        for (float elapsed = 0; Time::Scale() > 0 && elapsed < 900; elapsed += frameSeconds) {
            engine::Input::BeginFrame();
            stage.RunFrame(frameSeconds);
            // The text is compared before the presses below, so line and phase belong to the same
            // frame. A line that stays up for many frames keeps its first phase, as try_emplace
            // leaves an existing entry alone. A text that matches no whole line is passed over.
            if (const auto line = std::ranges::find(lines, words.GetText()); line != lines.end())
                phases.try_emplace(static_cast<int>(line - lines.begin()), Phase());
            PressEverything();
        }
        return phases;
    }

    void EnterName(const std::string& name)
    {
        auto& field = Find<engine::TextField>("inputField");
        field.SetText(name);
        // The test raises the event itself after setting the text, so that listeners hear of the
        // new name before the button is pressed.
        field.changed.Raise();
        Press("namingView/confirmButton");
    }
};

TEST_F(Tutorial, SpeaksEveryLineInItsPhaseHoweverItIsPlayed)
{
    const std::vector<int> expected = {1,  1,  2,  2,  3,  4,  5,  5,  6,  6,  7,  8,  8,  9,  9,  9,
                                       9,  9,  10, 11, 11, 11, 12, 12, 13, 13, 14, 15, 16, 16, 16, 16,
                                       17, 17, 18, 18, 18, 18, 18, 19, 19, 21, 21, 23, 23, 23, 23};
    struct Case {
        float frameSeconds;
        bool holdsAFingerDown;
    };
    // Long frames and short ones reach the phase changes at different moments, and the second run
    // also keeps a finger on the screen throughout.
    for (const auto [frameSeconds, holdsAFingerDown] : {Case{0.1f, false}, Case{2 * FRAME, true}}) {
        // The fixture has already entered once, and the second run must not go on from the end of
        // the first, so both begin at the menu.
        OpenMenu();
        Enter();
        if (holdsAFingerDown)
            engine::Input::FeedPress(0, {1, 1});
        const auto seen = PlayImpatiently(frameSeconds);
        for (const auto& [line, phase] : seen)
            EXPECT_EQ(phase, expected.at(line)) << "line " << line << " at " << frameSeconds;
        // The newcomers may all be in before the line that asks for them.
        EXPECT_GE(seen.size(), expected.size() - 1);
        // A run that hit the time limit instead of the naming view would most likely show here, as
        // 23 is the last phase in the table.
        EXPECT_EQ(Phase(), 23);
        EXPECT_TRUE(GameStartInfo::JUST_COMPLETED_TUTORIAL);
    }
    // The name is given once, after both runs, while the second one's naming view is still open.
    EnterName("Rookhollow");
    EXPECT_TRUE(Achievements::s_educated.IsUnlocked());
}

TEST_F(Tutorial, TheTourOfTheLandMovesOnWithoutWaitingForItsLines)
{
    auto& base = Find<TouchButton>("base/button");
    // The base can't be pressed until the opening has played, and Press checks for an active
    // button but not for an interactable one.
    ASSERT_TRUE(RunUntil([&] { return base.IsInteractable(); }, 20));
    Press(base);
    Press("upgradeButton");
    ASSERT_TRUE(RunUntil([] { return Phase() == 2; }, 2));
    // A line far longer than the tour, which would never let the line after it come.
    auto& box = TutorialUIController::Instance()->dialogueBox;
    box.SetNewDialogue(std::string(2000, 'o'), {}, {});
    // The time allowed covers the tour but not the typing of 2000 letters, so waiting for the box
    // would fail here.
    ASSERT_TRUE(RunUntil([] { return Phase() == 3; }, 13));
    EXPECT_EQ(TextOf("textObject"), Text(ResourceAccess::TUTORIAL_DIALOGUE[3]));
}

TEST_F(Tutorial, AnArrowSentAwayFadesFromFullAndNeverComesBack)
{
    auto& arrow = TutorialUIController::Instance()->dialogueBox.Add<TutorialArrow>();
    arrow.SetActive(true);
    RunFor(0.5f);
    // Were the arrow at full opacity already, the jump to 1 on the next call would prove nothing.
    ASSERT_LT(arrow.opacity, 1);
    arrow.FadeOut();
    EXPECT_EQ(arrow.opacity, 1);
    RunFor(0.5f);
    const float halfway = arrow.opacity;
    ASSERT_LT(halfway, 1);
    // Sent away again while it goes, as two presses in one phase do.
    arrow.FadeOut();
    // Tracks the peak over the frames after the second call. A fade that began again would jump
    // back to 1 and exceed the opacity at which it was sent away.
    float highest = 0;
    for (int frame = 0; frame < 36; ++frame) {
        RunFrames(1);
        highest = std::max(highest, arrow.opacity);
    }
    EXPECT_LE(highest, halfway);
    EXPECT_FALSE(arrow.IsActiveSelf());

    // One whose menu closes while it fades stays away when the menu opens again.
    auto& menu = TutorialUIController::Instance()->craftMenu;
    auto& onMenu = menu.Add<TutorialArrow>();
    menu.SetActive(true);
    onMenu.SetActive(true);
    RunFor(1.5f);
    onMenu.FadeOut();
    RunFor(0.3f);
    menu.SetActive(false);
    RunFor(2);
    menu.SetActive(true);
    RunFor(1.5f);
    // The menu is open again by now, so the arrow is hidden by its own state and not by a closed
    // parent.
    EXPECT_FALSE(onMenu.IsActive());
}

TEST_F(Tutorial, ALockedRecipeIsShadedWithoutAReasonThatTheWorkshopBesideItWouldBelie)
{
    TutorialUIController::Instance()->ToggleCraftMenu();
    RunFrames(1);
    // The knife is the one recipe of the four that is open; the other three must be shaded with an
    // empty reason.
    EXPECT_FALSE(IsShown("knifeCell/blockerPanel"));
    for (const char* cell : {"hoeCell", "shovelCell", "pickaxeCell"}) {
        const std::string blocker = std::string(cell) + "/blockerPanel";
        EXPECT_TRUE(IsShown(blocker)) << cell;
        EXPECT_EQ(TextOf(blocker + "/reasonLabel"), "") << cell;
    }
}

TEST_F(Tutorial, TheResourceMenuGivesAFigureOnEveryRow)
{
    TutorialUIController::Instance()->ToggleResourceMenu();
    RunFrames(1);
    // Expected texts are built from the same localisation keys as the menu's, so the figures are
    // tested and not the wording: five citizens awake, none asleep.
    EXPECT_EQ(TextOf("birthProgressText"), Text("0291"));
    EXPECT_EQ(TextOf("citizensAwakeText"), Text("0319", 5));
    EXPECT_EQ(TextOf("citizensAsleepText"), Text("0318", 0));
    EXPECT_EQ(TextOf("meatSection/consumptionText"), "0");
    EXPECT_EQ(TextOf("wheatSection/consumptionText"), "0");
}

TEST_F(Tutorial, EveryToggleOfAMenuRaisesOrLowersTheDialogueBoxInTurn)
{
    TutorialUIController& screen = *TutorialUIController::Instance();
    // Any placement other than the resting one counts as raised, wherever the menu has pushed the
    // box.
    const auto isRaised = [&screen] { return screen.dialogueBox.placement != Theme::Tutorial::DIALOGUE_BOX; };
    // The lumberjack's phase and the two after it.
    screen.OpenCraftMenu();
    screen.OpenPeopleMenu();
    EXPECT_TRUE(isRaised());
    // Opening the menus raised the box but left the toggle flag down. The first toggle therefore
    // closes the menu and still raises the box, the second lowers it and the third raises it
    // again.
    screen.TogglePeopleMenu();
    EXPECT_FALSE(screen.peopleMenu.IsActiveSelf());
    EXPECT_TRUE(isRaised()) << "over no menu, as the flag was down";
    screen.TogglePeopleMenu();
    EXPECT_FALSE(isRaised());
    screen.TogglePeopleMenu();
    EXPECT_TRUE(isRaised());
}

TEST_F(Tutorial, TheRaisedBoxStandsHalfwayAboveItsMenuOrHangsFromTheTopEdge)
{
    TutorialUIController& screen = *TutorialUIController::Instance();
    Widget& room = screen.dialogueBoxRoom;
    // Sizes are turned into shares of the room's height, so the expected values don't depend on
    // the screen's resolution.
    const float box = Theme::Tutorial::DIALOGUE_SIZE.y / room.Size().y;
    // The top of the menu's parent and the box's top as shares of the room's height from its top, and the menu's
    // height as a share of its parent's, which is as tall as the room. A menu is taken to stand in the middle of its
    // parent.
    struct Case {
        float parentTop, menu, boxTop;
    };
    // With the parent at 0.2 and a menu of half its height, the menu's top is 0.2 + (1 - 0.5) / 2
    // = 0.45. The box is centred halfway up, at 0.225, and its top lies half a box higher. With
    // the parent at -0.2 the centre would be 0.025, which puts the top above the room, so it is
    // held at 0.
    for (const Case c : {Case{0, 1, 0},
                         {0, 0.5f, 0.125f - box / 2},
                         {0, 0.1f, 0.225f - box / 2},
                         {0.2f, 0.5f, 0.225f - box / 2},
                         {-0.2f, 0.5f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.parentTop << " " << c.menu);
        auto& parent = room.Put<Widget>("", {{0, c.parentTop}, {1, c.parentTop + 1}});
        // The menu is anchored to the bottom, yet the expected values use its height alone, as if
        // it stood in the middle.
        auto& menu =
            parent.Put<Widget>("", engine::Placement::At(engine::Anchor::BOTTOM, {10, c.menu * parent.Size().y}));
        screen.SetDialogueBoxRaised(menu);
        const Rect shown = screen.dialogueBox.ScreenRect();
        const Rect whole = room.ScreenRect();
        EXPECT_NEAR((shown.min.y - whole.min.y) / whole.Height(), c.boxTop, 0.001f);
        EXPECT_NEAR(shown.Height() / whole.Height(), box, 0.001f);
    }
}

TEST_F(Tutorial, TheRaisedBoxKeepsClearOfTheSkipButtonAndTheTopBarAndOfItsMenuWhereThereIsRoom)
{
    TutorialUIController& screen = *TutorialUIController::Instance();
    // Pixels per layout unit, to bring the theme's sizes to the scale of the screen rectangles.
    const float pixels = screen.ScreenRect().Height() / screen.Size().y;
    const float ribbon = Theme::Frame::RIBBON.offsetMin.y * pixels;
    const float box = Theme::Tutorial::DIALOGUE_SIZE.y * pixels;
    const std::pair<void (TutorialUIController::*)(), MenuFrame*> toggles[] = {
        {&TutorialUIController::ToggleTutorialUpgradeMenu, &screen.upgradeMenu},
        {&TutorialUIController::ToggleTutorialRubbleMenu, &screen.rubbleMenu},
        {&TutorialUIController::ToggleBuildMenu, &screen.buildMenu},
        {&TutorialUIController::TogglePeopleMenu, &screen.peopleMenu},
        {&TutorialUIController::ToggleResourceMenu, &screen.resourceMenu},
        {&TutorialUIController::ToggleCraftMenu, &screen.craftMenu},
        {&TutorialUIController::ToggleJobInfoMenu, &screen.jobView},
    };
    // The card that is open when the craft sheet opens beneath it.
    screen.jobView.UpdateJobViewContents(screen.peopleMenu.CardOf(Role::KnifeFighter).jobInfo);
    for (const bool barShown : {false, true}) {
        barShown ? screen.ShowForegroundUI() : screen.HideForegroundUI();
        // Y grows downwards, so max.y is the lower edge of whatever stands at the top.
        const float roomTop = barShown ? screen.topBar.ScreenRect().max.y : screen.skipButton.ScreenRect().max.y;
        // The toggle is called again at the end of each pass, which closes the menu and returns
        // the flag to where the next pass expects it.
        for (const auto& [toggle, menu] : toggles) {
            SCOPED_TRACE(testing::Message() << menu->name << (barShown ? " under the top bar" : ""));
            (screen.*toggle)();
            RunFor(0.5f);
            const Rect shown = screen.dialogueBox.ScreenRect();
            EXPECT_GT(shown.min.y, roomTop);
            // Halfway between the menu's ribbon and what stands at the top, where the two leave room for it.
            const float menuTop = menu->GetPanel().ScreenRect().min.y + ribbon;
            // A gap smaller than the box can't hold it, and then just the upper limit above is
            // required: 100 pixels between bar and ribbon would not fit a box of 120.
            if (menuTop - roomTop > box) {
                EXPECT_LT(shown.max.y, menuTop);
            }
            if (menu == &screen.jobView && barShown) {
                EXPECT_LT(shown.max.y, screen.craftMenu.GetPanel().ScreenRect().min.y + ribbon)
                    << "the craft sheet stands under the box raised for the job card while the knife is made";
            }
            (screen.*toggle)();
        }
    }
}

TEST_F(Tutorial, SkippingHandsOverTheNameAloneAndOnlyOnce)
{
    RunFor(2);
    Press("skipButton");
    // An empty name is refused and the view stays open, so the next name can still be entered.
    EnterName("");
    EXPECT_FALSE(SceneController::Instance()->IsChangingScene());

    // Spaces at the ends, quotes, format marks and a letter outside ASCII must arrive unchanged,
    // neither trimmed nor taken for placeholders.
    EnterName(" \"{0}\" %s Ω ");
    // The first accepted name stands; a second confirmation must not replace it.
    EnterName("Second thoughts");
    EXPECT_EQ(GameStartInfo::WORLD_NAME, " \"{0}\" %s Ω ");
    EXPECT_FALSE(GameStartInfo::WORKSHOP_PLOT_INDEX);
    EXPECT_FALSE(Achievements::s_educated.IsUnlocked());
}

TEST_F(Tutorial, LeavesAPlotChosenEarlierToTheGameToJudge)
{
    // The game takes a plot only with the flag, which it clears once the workshop stands.
    OpenMenu();
    // Set after the menu is open and before the tutorial is entered, so that entering is what
    // could wrongly clear it.
    GameStartInfo::WORKSHOP_PLOT_INDEX = 3;
    Enter();
    RunFor(1);
    EXPECT_EQ(GameStartInfo::WORKSHOP_PLOT_INDEX, 3);
    EXPECT_FALSE(GameStartInfo::JUST_COMPLETED_TUTORIAL);
}

TEST_F(Tutorial, ClosingTheWindowLeavesTheSlotEmpty)
{
    RunFor(6);
    stage.SetFocus(false);
    // Asks the database for the slot's record instead of looking at the menu, as losing focus must
    // not have written a half-played tutorial.
    EXPECT_FALSE(engine::Database(engine::Database::defaultConfiguration).Find(SaveFileModel::CLASS, "save1"));
}

using CameraTour = StageTest;

// A sixteenth of a second is exact in binary, so the elapsed times add up without rounding and
// positions can be compared for equality.
TEST_F(CameraTour, EachLegStartsFromItsOwnStopAndEndsWhereItsTimeRunsOut)
{
    engine::Camera& camera = Scene().Add<engine::Camera>();
    camera.position = {10, 10};
    auto& animations = Scene().Add<TutorialAnimationController>();
    const std::vector<CameraLocation> stops = {CameraLocation(Rect::Around({0, 0}, {2, 2})),
                                               CameraLocation(Rect::Around({4, 0}, {4, 4})),
                                               CameraLocation(Rect::Around({4, 4}, {4, 4}))};
    bool isFinished = false;
    animations.AnimateCamera(stops, {Curve::Linear(0, 0, 1, 1), Curve::Linear(0, 0, 1, 1)}, [&] { isFinished = true; });
    // Sixteen frames to a leg.
    const auto step = [this] { stage.RunFrame(1 / 16.0f); };

    step();
    EXPECT_EQ(camera.position, Vec2(0, 0)) << "it jumps to the first stop";
    EXPECT_FLOAT_EQ(camera.size, stops[0].OrthographicSize);
    for (int frame = 0; frame < 16; ++frame)
        step();
    // Y is still 0, so the second leg has not yet moved the camera.
    EXPECT_EQ(camera.position.y, 0);
    EXPECT_GE(camera.position.x, 3.75f);
    for (int frame = 0; frame < 20 && !isFinished; ++frame)
        step();
    ASSERT_TRUE(isFinished);
    // The last frame of a leg takes it fifteen sixteenths of the way, and its end moves it no further.
    EXPECT_EQ(camera.position, Vec2(4, 3.75f));
}

} // namespace corvane::test
