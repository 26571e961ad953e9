/*
 * Drives widgets on a canvas with made-up touches, wheel, text and keys, and checks where they lie
 * and what they report. Placements and sizes are given in reference pixels, two to each screen
 * pixel, while touches and the rectangles read back are in screen pixels, on a screen of 540 by
 * 960. Wheel and keyboard input is only fed in, so a frame has to run before its result is read.
 */
#include "core/touch/touch_button.h"
#include "engine/text/text_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "support/screen_test.h"

namespace corvane::test {
namespace {

using namespace engine;
using Widgets = ScreenTest;

TEST_F(Widgets, AStackSharesItsRoomAmongWhatIsSwitchedOn)
{
    // The row is 1000 reference pixels wide between its insets. The fixed child and two gaps take
    // 140, as the child switched off gets neither room nor gap. Of the 860 left, three quarters go
    // to the last: 645, or 322.5 on the screen, from 197.5 to 520.
    auto& row = canvas.Put<Stack>("row", Placement::Bottom(200, Insets::All(40)), Stack::Direction::Row, 20.0f);
    row.Append<Widget>("fixed", {.size = {100, 60}});
    row.Append<Widget>("hidden", {.size = {500, 0}}).SetActive(false);
    row.Append<Widget>("third", {.grow = 1});
    auto& last = row.Append<Widget>("twoThirds", {.grow = 3});
    EXPECT_EQ(last.ScreenRect(), (Rect{{197.5f, 840}, {520, 940}}));
}

TEST_F(Widgets, TheWorldIsLeftUndrawnOnlyUnderAnOpaqueBarAcrossTheWholeScreen)
{
    // 201 reference pixels are 100.5 on the screen: the pixel that the bar's edge crosses keeps the world.
    auto& bottom = canvas.Put<Widget>("bottom", Placement::Bottom(201));
    auto& top = canvas.Put<Widget>("top", Placement::Top(300));
    auto& narrow = canvas.Put<Widget>("narrow", Placement::Top(600, Insets::Sides(10)));
    bottom.isOpaque = top.isOpaque = narrow.isOpaque = true;
    top.opacity = 0.5f;
    EXPECT_EQ(canvas.UncoveredBand(), (Rect{{0, 0}, {540, 860}}));

    top.opacity = 1;
    bottom.rotation = 0.1f;
    EXPECT_EQ(canvas.UncoveredBand(), (Rect{{0, 150}, {540, 960}}));

    bottom.rotation = 0;
    top.SetActive(false);
    EXPECT_EQ(canvas.UncoveredBand(), (Rect{{0, 0}, {540, 860}}));
}

TEST_F(Widgets, ADragScrollsAListAndPressesNothing)
{
    // The list shows 200 screen pixels of its 400, two rows at a time. The tap at 250 falls below
    // it. The drag stops at the end of the content, so the next tap at 150 lands 350 down, on row
    // 3.
    auto& list = canvas.Put<ScrollView>("list", Placement::Top(400), 0.0f, Colour());
    std::vector<int> pressed;
    for (int row = 0; row < 4; ++row)
        list.Content().Append<TouchButton>("row", {.size = {0, 200}}).onPress.Add(&list, [&, row] {
            pressed.push_back(row);
        });

    Tap({100, 150});
    Tap({100, 250});
    Press({100, 190});
    Move({100, -500});
    Release();
    Tap({100, 150});
    Input::FeedWheel(10, {100, 100});
    RunFrames(1);
    Tap({100, 50});

    EXPECT_THAT(pressed, testing::ElementsAre(1, 3, 0));
}

TEST_F(Widgets, AButtonThatIsCoveredWhileHeldDoesNotFire)
{
    auto& button = canvas.Add<TouchButton>();
    button.onPress.Add(&button, [] { ADD_FAILURE() << "it fired"; });
    Press({100, 100});
    EXPECT_EQ(button.GetState(), TouchButton::ButtonState::Pressed);
    canvas.Add<Widget>().takesTouches = true;
    Release();
    EXPECT_EQ(button.GetState(), TouchButton::ButtonState::Normal);
}

TEST_F(Widgets, AButtonFiresOnlyIfTheFingerLiftsOnIt)
{
    auto& button = canvas.Put<TouchButton>("button", Placement::Top(400));
    int presses = 0;
    button.onPress.Add(&button, [&] { ++presses; });

    Press({100, 100});
    Move({100, 900});
    Release();
    EXPECT_EQ(presses, 0);

    Press({100, 100});
    Move({300, 100});
    Release();
    EXPECT_EQ(presses, 1);
}

TEST_F(Widgets, ATextFieldCountsAndDeletesWholeCharacters)
{
    auto& field = canvas.Add<TextField>(TextStyle(), 4);
    // The tab is dropped without counting towards the four characters. Each Cyrillic letter takes
    // two bytes, so a limit or a deletion by bytes would fail here.
    Input::FeedText("Вр\tанье");
    RunFrames(1);
    EXPECT_EQ(field.GetText(), "Вран");
    Input::FeedKey(Key::Backspace);
    RunFrames(1);
    EXPECT_EQ(field.GetText(), "Вра");
}

TEST(TextLayout, WrapsBetweenWordsAndTruncatesToItsRoom)
{
    const float width = TextLayout("hold by", Typeface::Body).Size().x;
    TextLayout layout("hold by night\nor fall", Typeface::Body, width);
    EXPECT_EQ(layout.Size(), Vec2(width, 3 * TextLayout::LINE_HEIGHT));
    layout.Truncate({2, 2});
    EXPECT_LE(layout.Size().x, 2);
    EXPECT_LE(layout.Size().y, 2);
}

} // namespace
} // namespace corvane::test
