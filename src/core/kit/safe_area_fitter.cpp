/*
 * Turns a safe area given in screen units into anchors, which are fractions of the screen.
 */
#include "core/kit/safe_area_fitter.h"

namespace corvane {

SafeAreaFitter::SafeAreaFitter(const Rect& safeArea)
{
    const Vec2 screen = engine::Screen::Size();
    // Prevents a division by zero and leaves the placement as it was.
    if (screen.x <= 0 || screen.y <= 0) {
        Log::Exception("Screen height or width was 0");
        return;
    }
    // An edge at 100 on a side of 2000 becomes 0.05.
    placement.anchorMin = safeArea.min / screen;
    placement.anchorMax = safeArea.max / screen;
}

} // namespace corvane
