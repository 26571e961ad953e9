#pragma once

#include "core/camera/camera_location.h"
#include "core/singleton.h"

#include <vector>

namespace corvane {

/// A camera tour. Curve i leads from location i to the next, over seconds.
struct CameraAnimation {
    std::vector<CameraLocation> locations;
    std::vector<Curve> curves;
};

/// Runs the tutorial's camera tours and timed calls, in game time. Nothing cancels them.
class TutorialAnimationController : public Singleton<TutorialAnimationController> {
public:
    /// With fewer than two locations it finishes at once.
    void AnimateCamera(CameraAnimation animation, Action onFinish = {});
    void AnimateCamera(std::vector<CameraLocation> locationsToVisit, std::vector<Curve> curves, Action onFinish = {})
    {
        AnimateCamera({std::move(locationsToVisit), std::move(curves)}, std::move(onFinish));
    }
    /// The camera jumps to the start.
    static Routine LerpCamera(CameraLocation startLoc, CameraLocation targetLoc, Curve curve);
    void ExecuteAfterSeconds(float delaySeconds, Action action) { After(delaySeconds, std::move(action)); }

private:
    static Routine Tour(CameraAnimation animation, Action onFinish);
};

} // namespace corvane
