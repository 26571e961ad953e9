#pragma once

#include "core/singleton.h"
#include "game_ui/parts/widgets.h"

namespace corvane {

/// The panel that slides in for the night, with fast forward and the snipers' hold-fire switch. Its buttons can only
/// be pressed while it rests in view, and neither is left switched on when it slides away.
///
/// A run uses one of the two fast-forward buttons, as GameStartInfo::TOGGLE_FAST_FORWARD says.
class SideButtonsController : public Singleton<SideButtonsController, Widget> {
public:
    SideButtonsController();

    void OnNewHour(int currentDay, int currentHour);
    void InitialisePosition();
    // The slides run in game time.
    void SlideInAnimation();
    void SlideOutAnimation();
    // For the run's fast-forward button and the hold-fire button.
    void SetButtonsInteractable(bool interactable);
    void SetButtonsActive(bool active);
    /// Hides all three.
    void DisableAllButtons();
    void ToggleHaltFireButton() { haltFireButton->ToggleButton(); }

    Button* toggleFastForwardButton = nullptr;
    /// Fires when it is pressed and again when it is let go, however that comes about.
    Button* holdFastForwardButton = nullptr;
    Button* haltFireButton = nullptr;

private:
    enum class Position { Out, SlidingIn, In, SlidingOut };

    void OnStart() override;
    void OnNewSpeed();
    void Slide(Vec2 from, Vec2 to, Action onArrival);
    Button& FastForwardButton() const;

    Position panelPosition = Position::Out;
};

} // namespace corvane
