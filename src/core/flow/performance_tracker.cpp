/*
 * Picks one of two quality levels. A stored level is applied at once; otherwise a routine measures
 * the frame rate, stores the outcome and applies it, so later starts skip the measuring.
 */
#include "core/flow/performance_tracker.h"

#include "core/constants/global_variables.h"
#include "engine/data/preferences.h"
#include "engine/platform/screen.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr const char* QUALITY_KEY = "QUALITY_LEVEL";
/// Keeps the slow frames of a scene's start out of the average.
constexpr float SETTLING_SECONDS = 2;
constexpr int FRAMES_MEASURED = 500;
// 60 * 0.9 = 54 frames a second.
constexpr float SMOOTH_FRAME_RATE = Config::TARGET_FRAMERATE * 0.9f;

} // namespace

void PerformanceTracker::OnStart()
{
    // -1 stands for "nothing stored", which is why it cannot serve as a level.
    QualityLevel = engine::Preferences::GetInt(QUALITY_KEY, -1);
    if (QualityLevel == -1)
        StartRoutine(CalculateAverageFPS());
    else
        SetToQualityLevel();
}

// Nothing is stored before all the frames are counted, so a measurement that is cut short leaves
// the key unset and the next start measures again.
Routine PerformanceTracker::CalculateAverageFPS()
{
    co_await RealSeconds(SETTLING_SECONDS);
    float elapsed = 0;
    for (int frame = 0; frame < FRAMES_MEASURED; ++frame) {
        elapsed += Time::RealDelta();
        co_await NextFrame();
    }
    // 500 frames in 8 seconds are 62.5 a second and give level 1; in 10 seconds they are 50 and
    // give level 0. The limit lies near 9.26 seconds.
    QualityLevel = FRAMES_MEASURED / elapsed > SMOOTH_FRAME_RATE ? 1 : 0;
    engine::Preferences::SetInt(QUALITY_KEY, QualityLevel);
    engine::Preferences::Save();
    SetToQualityLevel();
}

void PerformanceTracker::SetToQualityLevel() const
{
    // The stored number may lie outside the two levels; the clamp turns a 3 into 1.
    engine::Screen::SetQualityLevel(std::clamp(QualityLevel, 0, 1));
}

} // namespace corvane
