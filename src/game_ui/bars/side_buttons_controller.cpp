/*
 * Slides the night panel in and out as the hours strike, and keeps its buttons in step with where
 * it is. A slide sets the position to SlidingIn or SlidingOut when it begins, and its arrival
 * callback sets In or Out. Changes of the run's speed pass through OnNewSpeed, which disables the
 * buttons again unless the panel is In.
 */
#include "game_ui/bars/side_buttons_controller.h"

#include "core/flow/game_start_info.h"
#include "core/time/time_controller.h"
#include "core/util/animation.h"
#include "game_ui/theme/bars_theme.h"
#include "run/game_controller.h"

namespace corvane {

using namespace Theme::SidePanel;

SideButtonsController::SideButtonsController()
{
    using enum TouchButton::BehaviourType;
    placement = PLACE;
    takesTouches = true;
    Put<Image>("", BACKING, Sprite::Named("ui/panel_bar"));

    // One set of options serves all three buttons, each taking it as changed so far: the hold
    // button keeps the icon and tint set for the toggle button, and differs from it in behaviour
    // alone. Those two also share a place, so only one of them should be shown.
    Button::Options options{.style = ButtonStyle::Bar, .iconSize = ICON_SIZE, .behaviour = Toggle};
    options.icon = Sprite::Named("icons/hold_fire");
    haltFireButton = &Put<Button>("haltFireButton", HALT_FIRE, options);

    options.icon = Sprite::Named("icons/fast_forward");
    options.tintsIcon = true;
    toggleFastForwardButton = &Put<Button>("toggleFastForwardButton", FAST_FORWARD, options);
    // Makes the button reset itself when it is disabled, so SlideOutAnimation has only the
    // hold-fire button to switch back by hand.
    toggleFastForwardButton->revertToDefaultToggleStateOnDisable = true;

    options.behaviour = ImmediateAndRelease;
    holdFastForwardButton = &Put<Button>("holdFastForwardButton", FAST_FORWARD, options);
}

void SideButtonsController::OnStart()
{
    TimeController::Instance()->hourlyEvent.Add(this, &SideButtonsController::OnNewHour);
    GameController::Instance()->AddTimeScaleListener(this, &SideButtonsController::OnNewSpeed);
    for (Button* button : {toggleFastForwardButton, holdFastForwardButton, haltFireButton})
        button->SetInteractable(false);
    DisableAllButtons();
    // Has to come last: at night it starts the slide that shows the run's two buttons, which the
    // lines above have just hidden and disabled.
    InitialisePosition();
}

void SideButtonsController::InitialisePosition()
{
    position = HIDDEN_OFFSET;
    // A run that begins in the middle of the night has missed the stroke of NIGHT_HOUR that would
    // bring the panel in.
    if (TimeController::Instance()->IsNight())
        SlideInAnimation();
}

void SideButtonsController::OnNewHour(int currentDay, int currentHour)
{
    if (currentHour == GlobalVariables::NIGHT_HOUR)
        SlideInAnimation();
    // Continuing after a breach by day strikes the morning again, with the panel already gone.
    else if (currentHour == GlobalVariables::DAY_HOUR && panelPosition != Position::Out)
        SlideOutAnimation();
}

void SideButtonsController::OnNewSpeed()
{
    holdFastForwardButton->SetStyle(Time::Scale() > 1 ? ButtonStyle::Selected : ButtonStyle::Bar);
    // Resuming enables the fast-forward buttons, whether or not the panel has arrived.
    if (panelPosition != Position::In)
        SetButtonsInteractable(false);
}

void SideButtonsController::SlideInAnimation()
{
    panelPosition = Position::SlidingIn;
    SetButtonsActive(true);
    SetButtonsInteractable(false);
    Slide(HIDDEN_OFFSET, {}, [this] {
        panelPosition = Position::In;
        SetButtonsInteractable(true);
    });
}

void SideButtonsController::SlideOutAnimation()
{
    // Set before anything else, so that a change of speed from here on finds the panel no longer
    // In and leaves the buttons disabled.
    panelPosition = Position::SlidingOut;
    // ToggleButton flips the state, so without this test a switch that was off would be turned on.
    if (haltFireButton->IsInAltToggleState())
        ToggleHaltFireButton();
    SetButtonsInteractable(false);
    Slide({}, HIDDEN_OFFSET, [this] {
        // The buttons stay visible, though disabled, for the length of the slide, and are hidden
        // once the panel is out of view.
        panelPosition = Position::Out;
        SetButtonsActive(false);
    });
}

void SideButtonsController::Slide(Vec2 from, Vec2 to, Action onArrival)
{
    // Ends a slide that is still under way, so that two never move the panel at once.
    StopAllRoutines();
    StartRoutine(
        Animation::Animate(this, from, to, {.duration = SLIDE_SECONDS, .executeOnFinish = std::move(onArrival)}));
}

void SideButtonsController::SetButtonsInteractable(bool interactable)
{
    FastForwardButton().SetInteractable(interactable);
    haltFireButton->SetInteractable(interactable);
}

void SideButtonsController::SetButtonsActive(bool active)
{
    FastForwardButton().SetActive(active);
    haltFireButton->SetActive(active);
}

void SideButtonsController::DisableAllButtons()
{
    for (Button* button : {toggleFastForwardButton, holdFastForwardButton, haltFireButton})
        button->SetActive(false);
}

// The setters above reach fast forward through this, so the button that the run does not use stays
// hidden as OnStart left it.
Button& SideButtonsController::FastForwardButton() const
{
    return GameStartInfo::TOGGLE_FAST_FORWARD ? *toggleFastForwardButton : *holdFastForwardButton;
}

} // namespace corvane
