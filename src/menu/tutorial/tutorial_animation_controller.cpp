/*
 * Takes the main camera from location to location, one awaited coroutine for each leg, and calls
 * back after the last.
 */
#include "menu/tutorial/tutorial_animation_controller.h"

#include "engine/graphics/camera.h"

namespace corvane {

void TutorialAnimationController::AnimateCamera(CameraAnimation animation, Action onFinish)
{
    StartRoutine(Tour(std::move(animation), std::move(onFinish)));
}

Routine TutorialAnimationController::Tour(CameraAnimation animation, Action onFinish)
{
    // Adding to leg avoids subtracting from a size of 0, which would wrap. Three locations make
    // two legs and need two curves; a missing curve makes at() throw.
    for (std::size_t leg = 0; leg + 1 < animation.locations.size(); ++leg) {
        Routine move = LerpCamera(animation.locations[leg], animation.locations[leg + 1], animation.curves.at(leg));
        co_await move;
    }
    if (onFinish)
        onFinish();
}

Routine TutorialAnimationController::LerpCamera(CameraLocation startLoc, CameraLocation targetLoc, Curve curve)
{
    // Set before the loop, so the jump happens even with a curve of no duration.
    engine::Camera::Main()->size = startLoc.OrthographicSize;
    engine::Camera::Main()->position = startLoc.Position;
    // Once its time is up it stops where the last frame left it; the next leg begins at its own start.
    for (float elapsed = 0; elapsed < curve.Duration();) {
        engine::Camera& camera = *engine::Camera::Main();
        const float share = curve.Evaluate(elapsed);
        camera.size = Lerp(startLoc.OrthographicSize, targetLoc.OrthographicSize, share);
        camera.position = Lerp(startLoc.Position, targetLoc.Position, share);
        // With a curve of 1 second and frames of 0.4, the camera is placed at 0, 0.4 and 0.8.
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

} // namespace corvane
