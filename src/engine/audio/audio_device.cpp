#define AL_ALEXT_PROTOTYPES

#include "engine/audio/audio_device.h"

#include "engine/audio/wave.h"

#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

namespace corvane::engine {

namespace {

/// A released voice needs a moment to ramp down without a click, so there are more than may be in use.
constexpr std::size_t SPARE_VOICES = 16;
/// A voice is never cut off at its own gain: the mixer holds each under its ceiling, and the device's limiter catches
/// what several make together.
constexpr float MAX_GAIN = 16;

std::vector<ALCint> ContextAttributes(AudioOutput output, int loopbackRate)
{
    std::vector<ALCint> attributes = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (output == AudioOutput::Loopback)
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate});
    attributes.push_back(0);
    return attributes;
}

/// Opens the default playback device. Without a sound card the sound libraries below print their own lines about it to
/// standard error; the game says it once and plainly, so those are kept out of sight.
ALCdevice* OpenPlayback()
{
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept >= 0 && nowhere >= 0)
        dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (kept >= 0 && nowhere >= 0)
        dup2(kept, STDERR_FILENO);
    for (const int descriptor : {kept, nowhere})
        if (descriptor >= 0)
            close(descriptor);
    return device;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output, int loopbackRate)
{
    ALCdevice* device = output == AudioOutput::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenPlayback();
    if (!device)
        return nullptr;
    if (ALCcontext* context = alcCreateContext(device, ContextAttributes(output, loopbackRate).data()))
        return std::make_unique<AudioDevice>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context)
    : device(device), context(context), allVoices(VOICES + SPARE_VOICES)
{
    alcMakeContextCurrent(context);
    // The mixer works out distances itself, along the game's curves.
    alDistanceModel(AL_NONE);
    alGenSources(static_cast<ALsizei>(allVoices.size()), allVoices.data());
    const ALint finestResampler = alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1;
    for (const Voice voice : allVoices) {
        alSourcei(voice, AL_SOURCE_RESAMPLER_SOFT, finestResampler);
        alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(voice, AL_MAX_GAIN, MAX_GAIN);
        freeVoices.push_back(voice);
    }
}

AudioDevice::~AudioDevice()
{
    alDeleteSources(static_cast<ALsizei>(allVoices.size()), allVoices.data());
    for (const auto& [name, loaded] : clips)
        if (loaded.buffer != 0)
            alDeleteBuffers(1, &loaded.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

float AudioDevice::TruePeakOf(AudioClip clip)
{
    return Load(clip).truePeak;
}

std::optional<AudioDevice::Voice> AudioDevice::Start(AudioClip clip, float offset, bool loop, Tone tone)
{
    const ALuint buffer = Load(clip).buffer;
    if (buffer == 0 || freeVoices.empty())
        return std::nullopt;
    const Voice voice = freeVoices.front();
    freeVoices.pop_front();

    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_LOOPING, loop);
    alSourcef(voice, AL_SEC_OFFSET, offset);
    Adjust(voice, tone);
    alSourcePlay(voice);
    return voice;
}

void AudioDevice::Adjust(Voice voice, Tone tone)
{
    alSourcef(voice, AL_GAIN, tone.gain);
    alSourcef(voice, AL_PITCH, tone.pitch);
    alSource3f(voice, AL_POSITION, tone.pan, 0, -std::sqrt(1 - tone.pan * tone.pan));
}

bool AudioDevice::HasEnded(Voice voice) const
{
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

float AudioDevice::Release(Voice voice)
{
    float offset = 0;
    alGetSourcef(voice, AL_SEC_OFFSET, &offset);
    // Stopping would cut the wave where it stands, whereas a change of gain is ramped.
    alSourcef(voice, AL_GAIN, 0);
    alSourcei(voice, AL_LOOPING, AL_FALSE);
    freeVoices.push_back(voice);
    return offset;
}

void AudioDevice::SetSuspended(bool suspended)
{
    if (suspended)
        alcDevicePauseSOFT(device);
    else
        alcDeviceResumeSOFT(device);
}

void AudioDevice::Render(std::span<float> samples)
{
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

const AudioDevice::Loaded& AudioDevice::Load(AudioClip clip)
{
    const auto [entry, isNew] = clips.try_emplace(clip.name);
    Loaded& loaded = entry->second;
    if (!isNew)
        return loaded;
    const Wave wave = Wave::Load(clip);
    loaded.truePeak = wave.TruePeak();
    if (wave.samples.empty())
        return loaded;
    alGenBuffers(1, &loaded.buffer);
    alBufferData(loaded.buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                 static_cast<ALsizei>(std::span(wave.samples).size_bytes()), wave.rate);
    return loaded;
}

} // namespace corvane::engine
