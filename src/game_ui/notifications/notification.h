#pragma once

#include "game_ui/parts/widgets.h"

namespace corvane {

/// One line of news under the top bar. It fades in, and when its time is up fades out and destroys itself, all in
/// game time, so that a pause holds it where it is, even one that was posted during the pause.
class Notification : public Widget {
public:
    Notification(std::string text, Colour colour);

    /// Shows it for so many seconds.
    void Initialise(float duration);
    void FadeIn();
    /// A second time does nothing.
    void FadeOut();
    // Both count downwards from the top of the screen.
    void LerpToYPos(float targetYPos);
    void SetYPos(float yPos) { position.y = yPos; }
    void KillNotification();

    const float Height;
    bool fadingOut = false;

private:
    RoutineHandle fading;
};

} // namespace corvane
