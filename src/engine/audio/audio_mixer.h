#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace corvane::engine {

class AudioDevice;

/// Makes sources heard, from where the camera is. Any number may play: each frame the device's voices go to the most
/// audible, and the others run on unheard. Loops that are heard everywhere never give way.
/// However loud a source is asked to be, its clip's true peak is held to a ceiling at the output, which stays where it
/// is: nothing rises and falls with what is playing, as it would in a limiter.
/// Out of focus everything stands still.
class AudioMixer : public Node {
public:
    static constexpr int GROUPS = 4;
    /// At this level and below nothing at all is heard.
    static constexpr float SILENT_DECIBELS = -80;
    /// Frames a second.
    static constexpr int LOOPBACK_RATE = 44100;
    /// The highest that any one voice reaches at the output, in dBFS, were it heard wholly from one side: short of the
    /// 6 dB over full scale that the device's limiter may be given, so that the few that sound together stay within it.
    static constexpr float CEILING_DECIBELS = 3;

    /// `makeUpDecibels` is added to the whole mix and each of `groupMakeUpDecibels` to its group, ahead of the limiter.
    AudioMixer(AudioOutput output, float makeUpDecibels, const std::array<float, GROUPS>& groupMakeUpDecibels = {});
    ~AudioMixer() override;

    /// `delay` is in real seconds.
    void Play(AudioSource& source, float delay);
    /// The next so many seconds of the mix, left and right in turns. Empty unless the output is the loopback.
    std::vector<float> Render(float seconds);

    float masterDecibels = 0;
    std::array<float, GROUPS> groupDecibels{};
    /// Lowered together with `masterDecibels`, the whole mix is heard that much lower and otherwise as it is.
    float ceilingDecibels = CEILING_DECIBELS;

private:
    struct Channel {
        Ref<AudioSource> source;
        float delay = 0;
        /// Seconds into the clip. While there is a voice, the voice knows better.
        float playhead = 0;
        std::optional<unsigned> voice;
        /// Of its clip, in dBFS.
        float truePeak = 0;
        float gain = 0;
        float pan = 0;
        /// Its claim to a voice; 0 when it is not to be heard.
        float priority = 0;
    };

    void OnLateUpdate() override;
    void OnFocusChange(bool focused) override;

    void DropEnded();
    void Weigh(Channel& channel) const;
    void Sound(Channel& channel);
    void Mute(Channel& channel);

    AudioOutput output;
    float makeUpDecibels;
    std::array<float, GROUPS> groupMakeUpDecibels;
    /// Null when silent, and then there are no channels either.
    std::unique_ptr<AudioDevice> device;
    std::vector<Channel> channels;
    bool hasFocus = true;
};

} // namespace corvane::engine
