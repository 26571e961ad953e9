/*
 * Turns an interaction state into two switches: the touch handler's active flag for taps and the
 * camera's inputDisabled for gestures. SetWorldInteractionState also records the state, which a
 * direct call to Allow does not.
 */
#include "core/touch/event_controller.h"

#include "core/camera/movement_controller.h"
#include "core/touch/in_world_touch_handler.h"

namespace corvane {

void EventController::SetWorldInteractionState(WorldInteractionState state)
{
    using enum WorldInteractionState;
    CurrentInteractionState = state;
    Allow(state == OnlyTouch || state == FullInteraction, state == OnlyPanAndZoom || state == FullInteraction);
}

void EventController::ToggleWorldInteraction()
{
    InWorldTouchHandler& handler = *InWorldTouchHandler::Instance();
    handler.SetActive(!handler.IsActiveSelf());
}

void EventController::Allow(bool taps, bool gestures)
{
    // The camera may be absent here; the touch handler must exist.
    if (MovementController* camera = MovementController::Instance())
        camera->inputDisabled = !gestures;
    InWorldTouchHandler::Instance()->SetActive(taps);
}

} // namespace corvane
