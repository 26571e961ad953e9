#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace corvane::engine {

/// OpenAL: the device, a fixed number of voices, and the clips, each loaded when it is first played.
/// Only one device is open at a time.
class AudioDevice {
public:
    using Voice = ALuint;

    /// How many may be in use at once.
    static constexpr std::size_t VOICES = 32;

    struct Tone {
        float gain = 0;
        float pitch = 1;
        /// From -1 on the left to 1 on the right. Stereo clips ignore it.
        float pan = 0;
    };

    /// Null if there is no such device. `loopbackRate` is in frames a second.
    static std::unique_ptr<AudioDevice> Open(AudioOutput output, int loopbackRate);
    /// Takes over both.
    AudioDevice(ALCdevice* device, ALCcontext* context);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The clip's highest level between its samples, in dBFS, measured as it is loaded; minus infinity if it cannot be
    /// read. Played at gain 1 it reaches no higher at the output: a stereo clip, or a mono one panned wholly to one
    /// side, reaches it, and a mono one nearer the middle stays lower.
    float TruePeakOf(AudioClip clip);
    /// Plays from `offset` seconds into the clip. Nothing if the clip cannot be read or no voice is free.
    std::optional<Voice> Start(AudioClip clip, float offset, bool loop, Tone tone);
    void Adjust(Voice voice, Tone tone);
    bool HasEnded(Voice voice) const;
    /// Silences the voice and frees it. Returns how many seconds into its clip it was.
    float Release(Voice voice);

    /// A suspended device uses no processor time.
    void SetSuspended(bool suspended);
    /// For the loopback device: mixes the next samples, left and right in turns.
    void Render(std::span<float> samples);

private:
    struct Loaded {
        /// 0 for a clip that cannot be read.
        ALuint buffer = 0;
        float truePeak = 0;
    };

    const Loaded& Load(AudioClip clip);

    ALCdevice* device;
    ALCcontext* context;
    /// The one that has been free longest comes first.
    std::deque<Voice> freeVoices;
    std::vector<Voice> allVoices;
    std::unordered_map<std::string_view, Loaded> clips;
};

} // namespace corvane::engine
