/*
 * Shares the device's limited voices among any number of playing sources. Play adds a channel for
 * a source; each late update drops the channels that have ended, weighs the rest, sorts them by
 * priority and then sounds or mutes each. A channel either holds a voice, which knows its own
 * position, or counts its playhead on unheard, so that a sound which wins a voice back goes on
 * from where it would have been.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_device.h"
#include "engine/graphics/camera.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <limits>

namespace corvane::engine {

namespace {

/// Keeps two sounds that are about as loud from taking one voice in turns.
constexpr float HOLDER_ADVANTAGE = 1.25f;

struct Hearing {
    float gain = 1;
    float pan = 0;
};

float ToGain(float decibels)
{
    // Each 20 dB is a factor of ten, so -20 gives 0.1. The cut to exactly 0 lets Weigh deny the
    // channel a voice.
    return decibels <= AudioMixer::SILENT_DECIBELS ? 0 : std::pow(10.0f, decibels / 20);
}

Hearing HearFromCamera(const AudioSource& source)
{
    const Camera* camera = Camera::Main();
    if (!source.spatial || !camera)
        return {};
    const AudioSource::Spatial& spatial = *source.spatial;
    // The camera's depth is the third side of the way: at depth 3, a source 4 to the right is 5
    // away, and its pan is 0.8 before blending.
    const glm::vec3 way(source.WorldPosition() - camera->WorldPosition(), camera->depth);
    const float distance = std::max(glm::length(way), std::numeric_limits<float>::epsilon());
    const float range = std::max(spatial.maxDistance - spatial.minDistance, std::numeric_limits<float>::epsilon());
    const float reach = Clamp01((distance - spatial.minDistance) / range);
    return {spatial.rolloff->Evaluate(reach), glm::clamp(way.x / distance * spatial.blend->Evaluate(reach), -1.f, 1.f)};
}

float Speed(const AudioSource& source)
{
    return source.paused ? 0 : glm::clamp(source.pitch, 0.0f, AudioSource::MAX_PITCH);
}

} // namespace

AudioMixer::AudioMixer(AudioOutput output, float makeUpDecibels, const std::array<float, GROUPS>& groupMakeUpDecibels)
    : output(output), makeUpDecibels(makeUpDecibels), groupMakeUpDecibels(groupMakeUpDecibels)
{
    if (output == AudioOutput::Silent)
        return;
    device = AudioDevice::Open(output, LOOPBACK_RATE);
    if (!device)
        Log::Warning("No audio device could be opened, so there will be no sound");
}

AudioMixer::~AudioMixer() = default;

void AudioMixer::Play(AudioSource& source, float delay)
{
    // Asking for the peak loads the clip, so a clip's file is read here and not when it wins a
    // voice.
    if (device)
        channels.push_back({.source = &source, .delay = delay, .truePeak = device->TruePeakOf(source.clip)});
}

std::vector<float> AudioMixer::Render(float seconds)
{
    if (!device || output != AudioOutput::Loopback)
        return {};
    std::vector<float> samples(2 * static_cast<std::size_t>(std::lround(seconds * LOOPBACK_RATE)));
    device->Render(samples);
    return samples;
}

void AudioMixer::OnLateUpdate()
{
    if (!hasFocus)
        return;
    // Has to come first: the steps after it use each source without asking whether it still
    // exists.
    DropEnded();
    for (Channel& channel : channels)
        Weigh(channel);
    // Stable, so that channels of equal priority, such as loops heard everywhere, keep their order
    // and do not trade voices from frame to frame.
    std::ranges::stable_sort(channels, std::greater(), &Channel::priority);

    // From the back, so that those who lose their voices free them before the winners ask.
    for (std::size_t rank = channels.size(); rank-- > 0;) {
        Channel& channel = channels[rank];
        if (rank < AudioDevice::VOICES && channel.priority > 0)
            Sound(channel);
        else
            Mute(channel);
    }
}

void AudioMixer::OnFocusChange(bool focused)
{
    hasFocus = focused;
    for (Channel& channel : channels)
        if (channel.voice)
            channel.playhead = device->Release(*std::exchange(channel.voice, std::nullopt));
    if (device && output == AudioOutput::Speakers)
        device->SetSuspended(!focused);
}

void AudioMixer::DropEnded()
{
    std::erase_if(channels, [this](const Channel& channel) {
        const AudioSource* source = channel.source;
        // Without a voice only the playhead can tell the end. A clip that cannot be read has
        // length 0 and goes at once, unless it loops.
        if (!channel.voice)
            return !source || (!source->loop && channel.playhead >= source->clip.Length());
        const bool hasEnded = !source || device->HasEnded(*channel.voice);
        if (hasEnded)
            device->Release(*channel.voice);
        return hasEnded;
    });
}

void AudioMixer::Weigh(Channel& channel) const
{
    const AudioSource& source = *channel.source;
    const Hearing hearing = HearFromCamera(source);
    channel.pan = hearing.pan;
    const float asked = source.GetVolume() * ToGain(groupDecibels.at(source.group)) * ToGain(masterDecibels) *
                        ToGain(makeUpDecibels + groupMakeUpDecibels.at(source.group));
    // Held as if it were heard wholly from one side, where a voice is loudest; distance only lowers it.
    const float ceiling = ToGain(ceilingDecibels - channel.truePeak);
    // With a ceiling of 3 dB and a clip that peaks at -3 dBFS, the gain before distance is at most
    // 6 dB, about 2.
    channel.gain = std::min(asked, ceiling) * hearing.gain;

    // A holder at gain 0.4 counts as 0.5 and so stays ahead of a newcomer at 0.45.
    if (channel.gain <= 0 || channel.delay > 0 || Speed(source) == 0)
        channel.priority = 0;
    else if (source.loop && !source.spatial)
        channel.priority = std::numeric_limits<float>::max();
    else
        channel.priority = channel.voice ? channel.gain * HOLDER_ADVANTAGE : channel.gain;
}

void AudioMixer::Sound(Channel& channel)
{
    const AudioSource& source = *channel.source;
    const AudioDevice::Tone tone{channel.gain, Speed(source), channel.pan};
    if (channel.voice)
        return device->Adjust(*channel.voice, tone);
    // An unheard loop's playhead runs past the clip's end: 12.5 seconds into a clip of 5 is 2.5.
    if (channel.playhead > 0 && source.clip.Length() > 0)
        channel.playhead = std::fmod(channel.playhead, source.clip.Length());
    channel.voice = device->Start(source.clip, channel.playhead, source.loop, tone);
}

void AudioMixer::Mute(Channel& channel)
{
    if (channel.voice)
        channel.playhead = device->Release(*std::exchange(channel.voice, std::nullopt));
    // A delayed channel has priority 0, so it comes here every frame and its delay runs down.
    // After that the playhead moves at the source's speed: at pitch 2, half a second takes it a
    // second on.
    if (channel.delay <= 0)
        channel.playhead += Time::RealDelta() * Speed(*channel.source);
    else if (!channel.source->paused)
        channel.delay -= Time::RealDelta();
}

} // namespace corvane::engine
