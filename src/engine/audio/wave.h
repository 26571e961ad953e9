#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <vector>

namespace corvane::engine {

/// A clip's samples, in one channel or in two that take turns.
struct Wave {
    /// A clip that cannot be read gives no samples, and is warned of the first time.
    static Wave Load(AudioClip clip);

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * rate); }
    /// Its highest level between the samples, in dBFS; minus infinity for silence.
    float TruePeak() const;

    std::vector<std::int16_t> samples;
    int channels = 1;
    /// Samples a second in each channel.
    int rate = 1;
};

} // namespace corvane::engine
