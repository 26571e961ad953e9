/*
 * Runs a button as a state machine of Normal, Pressed and Disabled, driven by pointer events or by
 * direct calls to the touch methods. The behaviour decides when OnPress raises the listeners: on
 * touch, on release, on both, or repeatedly while held. SetState stores the state and shows its
 * sprite, so passing the current state again simply redraws. Where a touch changes the state, that
 * happens before OnPress, so listeners see the new state.
 */
#include "core/touch/touch_button.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvane {

using enum TouchButton::BehaviourType;
using enum TouchButton::ButtonState;

TouchButton::TouchButton(BehaviourType behaviour) : behaviour(behaviour)
{
    takesTouches = true;
}

void TouchButton::OnBeginTouch()
{
    if (!isInteractable || currentState != Normal)
        return;
    if (behaviour == Hold)
        return OnBeginHold();
    SetState(Pressed);
    if (behaviour == Immediate || behaviour == ImmediateAndRelease)
        OnPress();
}

void TouchButton::OnEndTouch()
{
    if (!isInteractable || currentState != Pressed)
        return;
    if (behaviour == Toggle)
        return ToggleButton();
    SetState(Normal);
    // A Hold released before its first repeat counts as a tap and presses below; once it has
    // repeated, the release adds no further press.
    const bool hasRepeated = std::exchange(holdStarted, false);
    if (behaviour != Immediate && !hasRepeated)
        OnPress();
}

void TouchButton::CancelTouch()
{
    if (currentState != Pressed)
        return;
    SetState(Normal);
    holdStarted = false;
    // This behaviour has already pressed once on touch, so its listeners get the second call even
    // when the touch is lost. The others drop the press.
    if (behaviour == ImmediateAndRelease)
        OnPress();
}

void TouchButton::OnBeginHold()
{
    SetState(Pressed);
    // The timer of an earlier tap would fire early, and then twice as often.
    holdTimer.Stop();
    holdTimer = StartRoutine(RepeatWhileHeld());
}

Routine TouchButton::RepeatWhileHeld()
{
    co_await RealSeconds(waitBeforeFirstCall);
    // Tested after each wait, so a release ends the repeats at the next wake without stopping the
    // timer.
    while (currentState == Pressed) {
        // Set before the call, so that a listener that cancels or disables the button leaves the
        // flag cleared.
        holdStarted = true;
        OnPress();
        co_await RealSeconds(callCooldown);
    }
}

void TouchButton::OnPress()
{
    // A Toggle has already flipped by now: entering the alternative state raises onPress and
    // actionsSet, and leaving it raises altToggleOnPress.
    if (behaviour == Toggle && !isInAltToggleState)
        return altToggleOnPress.Raise();
    onPress.Raise();
    actionsSet.Raise();
}

void TouchButton::ToggleButton()
{
    if (behaviour != Toggle)
        return Log::Warning("You cannot toggle a button that does not have toggle behaviour");
    isInAltToggleState = !isInAltToggleState;
    SetState(Normal);
    OnPress();
}

// Redraws without OnPress, so the listeners are not told.
void TouchButton::ShowToggled(bool inAltState)
{
    isInAltToggleState = inAltState;
    SetState(currentState);
}

void TouchButton::SetInteractable(bool interactable)
{
    if (std::exchange(isInteractable, interactable) == interactable)
        return;
    if (interactable)
        SetState(Normal);
    else
        Disable();
}

void TouchButton::Disable()
{
    // Both answers are taken first, because the steps below change the fields they are read from.
    const bool revertsToggle = behaviour == Toggle && revertToDefaultToggleStateOnDisable && isInAltToggleState;
    const bool endsPress = behaviour == ImmediateAndRelease && currentState == Pressed;
    holdStarted = false;
    if (revertsToggle)
        isInAltToggleState = false;
    // In the remaining cases the button keeps its look, and isInteractable alone turns touches
    // away.
    if (behaviour == OnRelease || behaviour == Hold || revertsToggle || endsPress)
        SetState(Disabled);
    if (revertsToggle || endsPress)
        OnPress();
}

void TouchButton::SetState(ButtonState state)
{
    currentState = state;
    if (state == Disabled)
        DisabledButton();
    else if (state == Pressed)
        behaviour == Toggle ? PressedToggleButton() : PressedButton();
    else
        behaviour == Toggle ? NormalToggleButton() : NormalButton();
}

void TouchButton::SetOnPress(Action action, bool exclusiveCallback)
{
    // Clears the actions added through this method; listeners of onPress stay.
    if (exclusiveCallback)
        actionsSet.Clear();
    actionsSet.Add(this, std::move(action));
}

void TouchButton::NormalButton()
{
    Show(Normal, normalSprite);
}

void TouchButton::NormalToggleButton()
{
    Show(Normal, isInAltToggleState ? altToggleSprite : normalSprite);
}

void TouchButton::PressedButton()
{
    Show(Pressed, pressedSprite ? pressedSprite : normalSprite);
}

void TouchButton::PressedToggleButton()
{
    Show(Pressed, isInAltToggleState ? altTogglePressedSprite : pressedSprite);
}

void TouchButton::DisabledButton()
{
    Show(Disabled, disabledSprite ? disabledSprite : normalSprite);
}

void TouchButton::Show(ButtonState look, Sprite sprite)
{
    ForceTargetGraphicSprite(sprite);
    if (targetText)
        targetText->style.colour = look == Disabled ? disabledColour : textColour;
    OnLook(look);
}

void TouchButton::SetNormalGraphic(Sprite sprite)
{
    normalSprite = sprite;
    SetState(currentState);
}

void TouchButton::SetPressedGraphic(Sprite sprite)
{
    pressedSprite = sprite;
    SetState(currentState);
}

void TouchButton::SetDisabledGraphic(Sprite sprite)
{
    disabledSprite = sprite;
    SetState(currentState);
}

// Lasts until the next SetState, which puts the sprite of that state back.
void TouchButton::ForceTargetGraphicSprite(Sprite sprite)
{
    if (targetGraphic)
        targetGraphic->sprite = sprite;
}

void TouchButton::SetButtonText(std::string newText)
{
    if (targetText)
        targetText->SetText(std::move(newText));
}

void TouchButton::OnDisable()
{
    // Switched off in mid-press, the button could miss its release and stay Pressed, a state in
    // which OnBeginTouch ignores new touches.
    CancelTouch();
}

void TouchButton::OnPointerDown(const engine::Touch&)
{
    OnBeginTouch();
}

void TouchButton::OnPointerUp(const engine::Touch&)
{
    OnEndTouch();
}

void TouchButton::OnPointerCancel()
{
    CancelTouch();
}

} // namespace corvane
