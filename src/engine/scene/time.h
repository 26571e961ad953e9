#pragma once

#include <cstdint>

namespace corvane::engine {

/// The two clocks, in seconds. Game time is real time multiplied by the scale. The stage moves them on.
class Time {
public:
    /// The game time between two fixed steps.
    static constexpr float FIXED_DELTA = 0.02f;
    /// A longer frame counts as this long, so that a stall never makes the game jump.
    static constexpr float MAX_REAL_DELTA = 0.1f;

    static float Delta() { return delta; }
    static float RealDelta() { return realDelta; }
    static double Now() { return now; }
    static double RealNow() { return realNow; }
    static std::uint64_t Frame() { return frame; }

    static float Scale() { return scale; }
    /// Counts from the next frame.
    static void SetScale(float newScale) { scale = newScale; }

private:
    friend class Stage;

    static void Reset();
    static void Advance(float realStep);

    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline float scale = 1;
    static inline double now = 0;
    static inline double realNow = 0;
    static inline std::uint64_t frame = 0;
};

} // namespace corvane::engine
