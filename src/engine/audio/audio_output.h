#pragma once

namespace corvane::engine {

/// Where the mix goes.
enum class AudioOutput {
    /// Nowhere: nothing is mixed, but every sound lasts as long as it would.
    Silent,
    /// The system's default device. Without one it warns and is silent.
    Speakers,
    /// Into memory, when AudioMixer::Render asks.
    Loopback
};

} // namespace corvane::engine
