/*
 * Reads a clip's WAV file through SDL into 16-bit samples, and has Loudness measure their true
 * peak.
 */
#include "engine/audio/wave.h"

#include "engine/audio/loudness.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

namespace corvane::engine {

namespace {

Wave Unreadable(AudioClip clip, std::string_view reason)
{
    static std::set<std::string_view> warnedOf;
    // A clip may be loaded once for its length and again for the device; insert succeeds only the
    // first time.
    if (warnedOf.insert(clip.name).second)
        Log::Warning("The sound '{}' cannot be played: {}", clip.name, reason);
    return {};
}

} // namespace

Wave Wave::Load(AudioClip clip)
{
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(AssetPath(fmt::format("sound/{}.wav", clip.name)).c_str(), &format, &bytes, &byteCount))
        return Unreadable(clip, SDL_GetError());
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, &SDL_FreeWAV);
    // The bytes are copied as they are, so their order must be the machine's own.
    if (format.format != AUDIO_S16SYS || format.channels > 2 || byteCount < sizeof(std::int16_t))
        return Unreadable(clip, "it is not 16-bit mono or stereo");

    // The division drops an odd last byte: 7 bytes give 3 samples.
    Wave wave{std::vector<std::int16_t>(byteCount / sizeof(std::int16_t)), format.channels, format.freq};
    std::memcpy(wave.samples.data(), bytes, wave.samples.size() * sizeof(std::int16_t));
    return wave;
}

float Wave::TruePeak() const
{
    constexpr float FULL_SCALE = 32768;
    std::vector<float> levels(samples.size());
    // Full scale becomes 1: -32768 gives -1, and 16384 gives 0.5, about -6 dBFS.
    std::ranges::transform(samples, levels.begin(), [](std::int16_t sample) { return sample / FULL_SCALE; });
    return Loudness::TruePeak(levels, channels);
}

} // namespace corvane::engine
