#pragma once

#include "core/singleton.h"
#include "engine/input/input.h"

namespace corvane {

namespace engine {
class Camera;
}

/// Lets the player pan the camera with one finger, glide on after release and zoom by pinch or wheel, within the
/// game view. Sizes are half the height of what is seen, in world units; touch positions are screen pixels.
class MovementController : public Singleton<MovementController> {
public:
    /// The game view is centred on the origin. The camera must exist.
    explicit MovementController(const Rect& gameViewBounds);

    void SetInputDisabled(bool disabled) { inputDisabled = disabled; }
    bool GetInputDisabled() const { return inputDisabled; }
    /// 0 while gestures are off.
    int GetTouchCount() const;

    void SetCamPosition(Vec2 pos);
    void SetCamZoom(float size);
    void ClampCamPosition();
    void ClampCamZoom();
    void UpdateMovementBounds();
    /// A released camera glides, and lets taps through to the world.
    void SetCameraReleased(bool released);
    void ResetInitialPanVariables(Vec2 currentTouchPos);
    void ResetInitialZoomVariables(Vec2 touchApos, Vec2 touchBpos);
    void CalculateCameraPosition();
    void CalculateCameraZoom(const engine::Touch& touchA, const engine::Touch& touchB);

    bool constrainToBounds = true;
    bool inputDisabled = false;
    /// The percentage of the glide's speed lost in each of a frame's two braking steps.
    float panDecelleration = 2;
    /// World units a frame.
    float minVelocityThresholdForInertia = 0.008f;
    float maxVelocity = 6;
    /// Pixels a frame.
    float minVelocityThresholdForMovement = 0.008f;
    float minZoom = 0.25f;
    /// The largest size at which nothing beyond the game view is seen.
    float maxZoom = 0;
    /// From -0.1 when closest to -1 when widest: the depth from which the world is heard.
    float camZ = -1;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    void FitZoomRangeToScreen();
    void Brake();
    void Pan(const engine::Touch& touch);
    void Pinch(const engine::Touch& touchA, const engine::Touch& touchB);
    void ZoomByWheel();

    engine::Camera& cam;
    Rect gameViewBounds;
    /// Where the camera's centre may be.
    Rect movementBounds;
    bool cameraReleased = true;
    bool didTouchBeginOverUI = false;
    /// Whether this frame's pan continues a gesture that was seen to begin.
    bool isFollowingGesture = false;
    Vec2 panStartPos{};
    Vec2 previousPanPos{};
    Vec2 currentPannerTouchPos{};
    Vec2 camStartPos{};
    Vec2 camVelocity{};
    Vec2 zoomTouchAstart{};
    Vec2 zoomTouchBstart{};
    Vec2 zoomCentre{};
    Vec2 zoomCamStartPos{};
    float zoomCamStartSize = 1;
};

} // namespace corvane
