#pragma once

#include <span>

namespace corvane::engine {

/// How loud a stretch of stereo sound is heard, as broadcasters measure it: weighted for the ear and gated against
/// silence, in LUFS, with the true peak between the samples in dBFS.
struct Loudness {
    /// Left and right in turns, at `rate` frames a second. What lies under the gate throughout is minus infinity.
    static Loudness Of(std::span<const float> samples, int rate);
    /// The true peak alone, in dBFS, of so many channels in turns; minus infinity for silence.
    static float TruePeak(std::span<const float> samples, int channels);

    /// Over the whole stretch, leaving out silence and what is far quieter than the rest.
    float integrated;
    /// The loudest 400 ms.
    float momentary;
    float truePeak;
};

} // namespace corvane::engine
