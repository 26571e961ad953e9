/*
 * Follows a single touch on the world and passes its start and end to the button under it. The
 * press is dropped as soon as input is blocked, the touch count is not one or the canvas covers
 * the touch.
 */
#include "core/touch/in_world_touch_handler.h"

#include "core/touch/world_button.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace corvane {

using engine::Touch;

TouchButton* InWorldTouchHandler::DoRaycast() const
{
    const auto touches = engine::Input::Touches();
    return touches.empty() ? nullptr : WorldButton::At(engine::Camera::Main()->ScreenToWorld(touches[0].position));
}

void InWorldTouchHandler::OnUpdate()
{
    const auto touches = engine::Input::Touches();
    if (!checkInputs || touches.size() != 1 || engine::Canvas::Covers(touches[0].position))
        return LetGo();

    if (touches[0].phase == Touch::Phase::Began) {
        LetGo();
        pressed = DoRaycast();
        if (pressed)
            pressed->OnBeginTouch();
    } else if (touches[0].phase == Touch::Phase::Ended) {
        // Looked up afresh, so a touch that slid off the pressed button does not release it. The
        // next update without a touch cancels that press.
        if (TouchButton* target = DoRaycast())
            target->OnEndTouch();
    }
}

void InWorldTouchHandler::OnDisable()
{
    LetGo();
}

// Clears pressed before the call, because cancelling can run listeners, and one that leads back
// here must find nothing to cancel.
void InWorldTouchHandler::LetGo()
{
    // Left pressed, it would be fired by some later touch that merely ends on it.
    if (TouchButton* button = std::exchange(pressed, nullptr))
        button->CancelTouch();
}

} // namespace corvane
