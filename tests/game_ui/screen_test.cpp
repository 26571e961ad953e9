/*
 * Turns short widget names into touches on the real screen. Press and Release feed finger events
 * and then call Step, which hands them to the canvas and runs one frame, so each call's effects
 * can be checked as soon as it returns.
 */
#include "game_ui/screen_test.h"

#include "core/touch/touch_button.h"
#include "engine/data/archive.h"
#include "engine/ui/canvas.h"
#include "scenes/game_scene.h"

namespace corvane::test {

bool ScreenTest::IsWorldFree()
{
    return EventController::Instance()->CurrentInteractionState == WorldInteractionState::FullInteraction;
}

void ScreenTest::EnterWithScreen()
{
    stage.LoadScene("game", BuildGameScene);
    Step();
}

void ScreenTest::ReenterEdited(const std::function<void(SaveFileModel&)>& edit)
{
    // The edits are made to a copy and reach the game only through the stored body and the load
    // that follows.
    SaveFileModel slot = Saved();
    edit(slot);
    StoreBody(engine::ToJsonAsItStands(slot));
    EnterWithScreen();
}

void ScreenTest::Strike(int hour)
{
    // The day is kept, so striking an earlier hour goes back within the same day.
    Clock().SetDateTime(Clock().currentDay, hour, 0, true);
}

engine::Widget& ScreenTest::Find(std::string_view pathEnd)
{
    engine::Widget* found = nullptr;
    Screen().ForEach<engine::Widget>([&](engine::Widget& widget) {
        // The added slashes make whole path segments match: "dateLabel" doesn't find
        // "updateLabel". Hidden widgets are found too, which IsShown needs, and of several matches
        // the last one visited wins.
        if (!widget.name.empty() && ('/' + widget.Path()).ends_with(fmt::format("/{}", pathEnd)))
            found = &widget;
    });
    if (!found)
        throw std::runtime_error(fmt::format("there is no widget \"{}\"", pathEnd));
    return *found;
}

bool ScreenTest::IsEnabled(std::string_view pathEnd)
{
    // A hidden widget counts as disabled before the cast, which throws for a visible one that is
    // no TouchButton.
    return IsShown(pathEnd) && dynamic_cast<TouchButton&>(Find(pathEnd)).IsInteractable();
}

void ScreenTest::Press(std::string_view pathEnd, int finger)
{
    engine::Input::FeedPress(finger, Find(pathEnd).ScreenRect().Centre());
    Step();
}

void ScreenTest::Release(std::initializer_list<int> fingers)
{
    for (const int finger : fingers)
        engine::Input::FeedRelease(finger);
    Step();
}

void ScreenTest::Tap(std::string_view pathEnd)
{
    Press(pathEnd);
    Release();
}

void ScreenTest::Step()
{
    // The order matters: fed touches become this frame's input, the canvas routes them, and only
    // then does the game run.
    engine::Input::BeginFrame();
    engine::Canvas::Main()->RoutePointers();
    stage.RunFrame(FRAME);
}

} // namespace corvane::test
