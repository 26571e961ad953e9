#pragma once

#include "core/touch/event_controller.h"
#include "engine/ui/label.h"
#include "game_ui/game_ui_controller.h"
#include "support/settlement_test.h"

namespace corvane {
class TouchButton;
}

namespace corvane::test {

/// A new game with its screen, played by touch. Widgets are found by the end of their path, as in playtest scripts.
class ScreenTest : public SettlementTest {
protected:
    ScreenTest() { EnterWithScreen(); }

    static GameUIController& Screen() { return *GameUIController::Instance(); }
    static bool IsWorldFree();

    /// Enters the scene again with what the slot holds.
    void EnterWithScreen();
    /// Saves the game as `edit` leaves it, and enters that.
    void ReenterEdited(const std::function<void(SaveFileModel&)>& edit);
    /// Moves the clock on to that hour at once, and tells its listeners.
    static void Strike(int hour);

    engine::Widget& Find(std::string_view pathEnd);
    bool IsShown(std::string_view pathEnd) { return Find(pathEnd).IsActive(); }
    bool IsEnabled(std::string_view pathEnd);
    const std::string& TextOf(std::string_view pathEnd)
    {
        return dynamic_cast<engine::Label&>(Find(pathEnd)).GetText();
    }

    /// Puts a finger down on a widget's centre and runs a frame.
    void Press(std::string_view pathEnd, int finger = 0);
    /// Lifts the fingers in one frame.
    void Release(std::initializer_list<int> fingers = {0});
    void Tap(std::string_view pathEnd);
    /// One frame in which the canvas is given the touches.
    void Step();
};

} // namespace corvane::test
