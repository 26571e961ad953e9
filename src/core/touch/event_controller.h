#pragma once

#include "core/singleton.h"

namespace corvane {

/// In rising order: where several menus are open, the lowest of their states holds.
enum class WorldInteractionState { NoWorldInteraction, OnlyPanAndZoom, OnlyTouch, FullInteraction };

/// Switches taps on the world and the camera's gestures on and off together.
class EventController : public Singleton<EventController> {
public:
    void SetWorldInteractionState(WorldInteractionState state);

    void DisableTouchAndCameraControl() { Allow(false, false); }
    void EnableTouchAndCameraControl() { Allow(true, true); }
    void EnableTouchWithNoCameraControl() { Allow(true, false); }
    void EnableCameraControlWithNoTouch() { Allow(false, true); }
    /// Flips the taps alone, and leaves CurrentInteractionState as it is.
    void ToggleWorldInteraction();

    WorldInteractionState CurrentInteractionState = WorldInteractionState::NoWorldInteraction;

private:
    static void Allow(bool taps, bool gestures);
};

} // namespace corvane
