/*
 * Turns touches and the mouse wheel into camera position and size, once a frame. OnUpdate picks
 * between pan, pinch and wheel, and lets a released camera glide on with the velocity of the last
 * drag. Pans and pinches are measured from start values stored when a gesture begins or its
 * fingers change, so the Reset methods must run before the Calculate methods. OnLateUpdate then
 * forces the result back inside the game view, which also stops a glide at the edge.
 */
#include "core/camera/movement_controller.h"

#include "core/camera/camera_location.h"
#include "core/touch/in_world_touch_handler.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

#include <cmath>

namespace corvane {

using engine::Touch;
using Phase = Touch::Phase;

namespace {

/// World units; closer fingers say too little about the zoom they want.
constexpr float MIN_PINCH_DISTANCE = 0.1f;
constexpr float MAX_ZOOM_STEP = 0.1f;
constexpr float ZOOM_PER_NOTCH = 1.15f;
constexpr float CLOSEST_DEPTH = -0.1f;
constexpr float WIDEST_DEPTH = -1;

} // namespace

// Prepares the limits but does not move the camera; the first clamp follows in OnLateUpdate.
MovementController::MovementController(const Rect& gameViewBounds)
    : cam(*engine::Camera::Main()), gameViewBounds(gameViewBounds)
{
    FitZoomRangeToScreen();
    UpdateMovementBounds();
}

int MovementController::GetTouchCount() const
{
    return inputDisabled ? 0 : static_cast<int>(engine::Input::Touches().size());
}

void MovementController::OnUpdate()
{
    if (inputDisabled) {
        // Fingers still down when input returns are ignored until a new press begins, since their
        // start values would be out of date.
        isFollowingGesture = false;
        return;
    }
    Brake();
    const auto touches = engine::Input::Touches();
    if (touches.empty()) {
        didTouchBeginOverUI = isFollowingGesture = false;
        SetCameraReleased(true);
        ZoomByWheel();
    } else {
        // A press can follow a release without an empty frame in between.
        if (touches[0].phase == Phase::Began) {
            // Decided once, at the first finger's press, so a drag that starts on a button never
            // moves the camera, even after it slides off.
            didTouchBeginOverUI = engine::Canvas::Covers(touches[0].position);
            isFollowingGesture = true;
            SetCameraReleased(true);
        }
        if (didTouchBeginOverUI || !isFollowingGesture)
            return;
        // Third and further fingers are ignored.
        touches.size() == 1 ? Pan(touches[0]) : Pinch(touches[0], touches[1]);
        // Stored after use, so that CalculateCameraPosition sees the position of the frame before.
        previousPanPos = currentPannerTouchPos;
    }
    // With the step above, a frame keeps 0.98 * 0.98 = 0.9604 of the speed. A finger held still
    // before it lifts therefore weakens the glide.
    Brake();
    if (cameraReleased && glm::length(camVelocity) >= minVelocityThresholdForInertia)
        cam.position += camVelocity;
}

void MovementController::OnLateUpdate()
{
    if (inputDisabled || !constrainToBounds)
        return;
    // The window may have changed its shape.
    FitZoomRangeToScreen();
    // The order matters: the view's size decides how far the centre may travel, so the size is
    // clamped first, then the bounds are rebuilt, then the position is clamped.
    ClampCamZoom();
    UpdateMovementBounds();
    ClampCamPosition();
}

void MovementController::FitZoomRangeToScreen()
{
    maxZoom = SizeInside(gameViewBounds.Size());
}

void MovementController::Brake()
{
    camVelocity *= 1 - 0.01f * panDecelleration;
}

void MovementController::Pan(const Touch& touch)
{
    currentPannerTouchPos = touch.position;
    if (touch.phase == Phase::Began) {
        camVelocity = {};
        ResetInitialPanVariables(touch.position);
    } else if (touch.phase == Phase::Moved && glm::length(touch.delta) >= minVelocityThresholdForMovement) {
        // Stops the glide and blocks taps on the world while the finger drags.
        SetCameraReleased(false);
        CalculateCameraPosition();
    }
}

void MovementController::Pinch(const Touch& touchA, const Touch& touchB)
{
    const auto either = [&](Phase phase) { return touchA.phase == phase || touchB.phase == phase; };
    currentPannerTouchPos = (touchA.position + touchB.position) / 2.0f;
    if (either(Phase::Began)) {
        camVelocity = {};
        ResetInitialPanVariables(currentPannerTouchPos);
        ResetInitialZoomVariables(touchA.position, touchB.position);
    }
    // The lengths are added, not the movements: those of an even pinch cancel out.
    const float movement = (glm::length(touchA.delta) + glm::length(touchB.delta)) / 2;
    if (either(Phase::Moved) && movement >= minVelocityThresholdForMovement) {
        // Zoom goes first because CalculateCameraPosition works with the new camera size.
        CalculateCameraZoom(touchA, touchB);
        SetCameraReleased(false);
        CalculateCameraPosition();
    }
    if (either(Phase::Stationary))
        camVelocity = {};
    // The pan restarts from the finger that stays down. Without this the camera would jump by the
    // distance between the pinch's centre and that finger.
    if (either(Phase::Ended)) {
        currentPannerTouchPos = touchB.phase == Phase::Ended ? touchA.position : touchB.position;
        ResetInitialPanVariables(currentPannerTouchPos);
    }
}

void MovementController::ZoomByWheel()
{
    const float notches = engine::Input::Wheel();
    const Vec2 pointer = engine::Input::Pointer();
    if (notches == 0 || engine::Canvas::Covers(pointer))
        return;
    // Remembers the world point under the pointer, so that the last line can shift the camera
    // until the point is back there. One notch from size 5 gives 5 / 1.15, about 4.35. At the edge
    // of the game view the clamp wins and the point may drift.
    const Vec2 pointedAt = cam.ScreenToWorld(pointer);
    camVelocity = {};
    SetCamZoom(glm::clamp(cam.size * std::pow(ZOOM_PER_NOTCH, -notches), minZoom, maxZoom));
    SetCamPosition(cam.position + pointedAt - cam.ScreenToWorld(pointer));
}

void MovementController::SetCamPosition(Vec2 pos)
{
    cam.position = pos;
    if (constrainToBounds)
        ClampCamPosition();
}

void MovementController::SetCamZoom(float size)
{
    cam.size = size;
    // Linear between the two zoom limits: minZoom gives -0.1, maxZoom -1, and a size halfway
    // -0.55.
    camZ = CLOSEST_DEPTH + (WIDEST_DEPTH - CLOSEST_DEPTH) * (size - minZoom) / (maxZoom - minZoom);
    if (constrainToBounds)
        ClampCamZoom();
    UpdateMovementBounds();
}

void MovementController::ClampCamPosition()
{
    cam.position = movementBounds.ClosestPoint(cam.position);
    cam.depth = camZ;
}

void MovementController::ClampCamZoom()
{
    cam.size = glm::clamp(cam.size, minZoom, maxZoom);
}

void MovementController::UpdateMovementBounds()
{
    // With a game view 10 wide to each side and a camera view of 4, the centre may move 6 either
    // way. Where the view is the larger one the reach becomes 0, which holds the camera in the
    // middle of that axis.
    const Vec2 reach = glm::max(gameViewBounds.Extents() - cam.View().Extents(), 0.0f);
    movementBounds = {-reach, reach};
}

void MovementController::SetCameraReleased(bool released)
{
    cameraReleased = released;
    // A scene may have no tap handler.
    if (InWorldTouchHandler* taps = InWorldTouchHandler::Instance())
        taps->checkInputs = released;
}

void MovementController::ResetInitialPanVariables(Vec2 currentTouchPos)
{
    panStartPos = currentTouchPos;
    camStartPos = cam.position;
}

void MovementController::ResetInitialZoomVariables(Vec2 touchApos, Vec2 touchBpos)
{
    zoomTouchAstart = cam.ScreenToWorld(touchApos);
    zoomTouchBstart = cam.ScreenToWorld(touchBpos);
    zoomCentre = (zoomTouchAstart + zoomTouchBstart) / 2.0f;
    zoomCamStartPos = cam.position;
    zoomCamStartSize = cam.size;
}

void MovementController::CalculateCameraPosition()
{
    // Scales the camera's offset from the pinch's centre along with the size, so that the centre
    // stays put on the screen. With the centre at 10, the camera at 4 and the size halved, the
    // origin is 10 + (4 - 10) * 0.5 = 7. A pinch that began at minZoom pans from camStartPos
    // instead.
    const bool keepsPinchCentre = GetTouchCount() > 1 && zoomCamStartSize != minZoom;
    const Vec2 origin =
        keepsPinchCentre ? zoomCentre + (zoomCamStartPos - zoomCentre) * (cam.size / zoomCamStartSize) : camStartPos;
    // Start minus current: the camera moves against the finger, so the world appears to follow it.
    SetCamPosition(origin + cam.ScreenToWorld(panStartPos) - cam.ScreenToWorld(currentPannerTouchPos));

    camVelocity = cam.ScreenToWorld(previousPanPos) - cam.ScreenToWorld(currentPannerTouchPos);
    // Shortens the velocity to maxVelocity and keeps its direction.
    if (const float speed = glm::length(camVelocity); speed > maxVelocity)
        camVelocity *= maxVelocity / speed;
}

void MovementController::CalculateCameraZoom(const Touch& touchA, const Touch& touchB)
{
    const float distance = glm::distance(cam.ScreenToWorld(touchA.position), cam.ScreenToWorld(touchB.position));
    if (distance <= MIN_PINCH_DISTANCE)
        return;
    // Fingers that began 2 world units apart and are now 4 apart ask for a factor of 0.5. One call
    // goes no further than 0.9, so size 5 becomes 4.5, and later movements close the rest.
    const float wanted = glm::distance(zoomTouchAstart, zoomTouchBstart) / distance;
    SetCamZoom(cam.size * glm::clamp(wanted, 1 - MAX_ZOOM_STEP, 1 + MAX_ZOOM_STEP));
}

} // namespace corvane
