#pragma once

#include "core/engine_names.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/widget.h"

namespace corvane {

namespace engine {
class Image;
class Label;
} // namespace engine

/// What every button does, on the screen or in the world: five behaviours, three states and their looks.
/// By itself it is an unseen area of the screen; Button gives it a face and WorldButton a place in the world.
class TouchButton : public engine::Widget {
public:
    enum class BehaviourType { OnRelease, Immediate, Hold, Toggle, ImmediateAndRelease };
    enum class ButtonState { Normal, Pressed, Disabled };

    explicit TouchButton(BehaviourType behaviour = BehaviourType::OnRelease);

    void OnBeginTouch();
    /// Every release of a press counts, wherever the finger is by then.
    void OnEndTouch();
    /// Lets go of a press that became a drag or was interrupted. Only what was started by the press is told.
    void CancelTouch();
    void OnBeginHold();
    /// Fires: `altToggleOnPress` for a toggle that is back in its default state, else `onPress`.
    void OnPress();
    /// Flips a toggle and fires, interactable or not.
    void ToggleButton();
    /// Shows a toggle as switched or not without firing.
    void ShowToggled(bool inAltState);

    void SetInteractable(bool interactable);
    bool IsInteractable() const { return isInteractable; }
    bool IsInAltToggleState() const { return isInAltToggleState; }
    ButtonState GetState() const { return currentState; }
    void SetState(ButtonState state);
    void SetBehaviour(BehaviourType behaviourType) { behaviour = behaviourType; }
    /// Adds an action that runs after the listeners of `onPress`. An exclusive one replaces those set before.
    void SetOnPress(Action action, bool exclusiveCallback);

    // These show a look without changing the state.
    void NormalButton();
    void NormalToggleButton();
    void PressedButton();
    void PressedToggleButton();
    void DisabledButton();

    void SetNormalGraphic(Sprite sprite);
    void SetPressedGraphic(Sprite sprite);
    void SetDisabledGraphic(Sprite sprite);
    void ForceTargetGraphicSprite(Sprite sprite);
    void SetButtonText(std::string newText);

    Event<> onPress;
    Event<> altToggleOnPress;

    /// The image whose sprite follows the look, if any.
    Ref<engine::Image> targetGraphic;
    Sprite normalSprite;
    Sprite pressedSprite;
    Sprite disabledSprite;
    Sprite altToggleSprite;
    Sprite altTogglePressedSprite;

    /// The label whose colour follows the look, if any.
    Ref<engine::Label> targetText;
    Colour textColour;
    Colour disabledColour;

    /// Seconds of real time before a held button first repeats, and between repeats.
    float waitBeforeFirstCall = 0.8f;
    float callCooldown = 0.1f;
    bool revertToDefaultToggleStateOnDisable = false;

protected:
    /// For whatever else of a face changes with the look.
    virtual void OnLook(ButtonState look) {}

    void OnDisable() override;
    void OnPointerDown(const engine::Touch& touch) override;
    void OnPointerUp(const engine::Touch& touch) override;
    void OnPointerCancel() override;

private:
    void Show(ButtonState look, Sprite sprite);
    void Disable();
    Routine RepeatWhileHeld();

    BehaviourType behaviour;
    ButtonState currentState = ButtonState::Normal;
    Event<> actionsSet;
    RoutineHandle holdTimer;
    bool isInteractable = true;
    bool isInAltToggleState = false;
    bool holdStarted = false;
};

} // namespace corvane
