/*
 * Plays the looping ambience of rain or snow and scatters thunder over the rain. Begin starts the
 * loop, one of the per-frame Control methods then follows the severity, and End fades the loop
 * out.
 */
#include "world/weather/weather_sounds.h"

#include "core/constants/global_variables.h"
#include "world/weather/weather_data.h"

namespace corvane {

using GlobalVariables::SECONDS_PER_HOUR;
using enum AudioManager::MixerGroup;

namespace {

/// Seconds.
constexpr float MIN_TIME_BETWEEN_AMBIENT_THUNDER = 5;
constexpr float AUDIO_FADETIME = 5;

} // namespace

void WeatherSounds::Begin(const ActiveWeatherEvent& event, float hoursRemaining)
{
    // Drought has no loop, and an event with less than one fade time left would be over before its
    // sound had risen. The fade time is in seconds, hence the division to compare it with hours.
    if (event.weatherType == WeatherType::Drought || hoursRemaining < AUDIO_FADETIME / SECONDS_PER_HOUR)
        return;
    AudioManager& audio = *AudioManager::Instance();
    const AmbientSounds& clips = AudioManager::SOUNDS.AMBIENT;
    currentLoopingSound =
        audio.PlayGlobalSound(event.weatherType == WeatherType::Raining ? clips.RAIN_AMBIENCE : clips.SNOW_AMBIENCE,
                              AMBIENT, {.unscaled = true, .loop = true, .fadeInTime = AUDIO_FADETIME});
    audio.FadeOutSound(currentLoopingSound, AUDIO_FADETIME,
                       static_cast<float>(event.hourLength) * SECONDS_PER_HOUR - AUDIO_FADETIME);
}

void WeatherSounds::End()
{
    if (currentLoopingSound.auSource)
        AudioManager::Instance()->FadeOutSound(currentLoopingSound, AUDIO_FADETIME);
}

void WeatherSounds::ControlRainSounds(float severity)
{
    timeSinceLastAmbientThunder += Time::Delta();
    const float chance = WeatherData::Get().ambientThunderChancePerTickBySeverity.Evaluate(severity);
    // The chance is rolled per frame, so without the test for passing time thunder could still
    // sound while the clock stands still.
    if (Time::Delta() > 0 && timeSinceLastAmbientThunder > MIN_TIME_BETWEEN_AMBIENT_THUNDER &&
        CosmeticRandom().Value() < chance) {
        AudioManager::Instance()->PlayGlobalSound(
            AudioManager::SOUNDS.AMBIENT.THUNDER_AMBIENCE, AMBIENT,
            {.volume = CosmeticRandom().Range(0.1f, 0.6f), .varyPitch = true, .maxPitchDelta = 0.3f});
        timeSinceLastAmbientThunder = 0;
    }
    StepLoudness(severity);
}

void WeatherSounds::StepLoudness(float severity)
{
    const auto stepTo = [this](VolumeIntensity level, float volume) {
        // The exchange stores the new level and yields the old one, so the glide starts only on a
        // change; otherwise each frame would start it afresh.
        if (std::exchange(currentVolumeIntensityLevel, level) != level)
            AudioManager::Instance()->LerpSoundToVolume(currentLoopingSound, volume, AUDIO_FADETIME);
    };
    // The gaps between the bands keep a severity on a border from stepping to and fro.
    if (severity > 0.8f)
        stepTo(VolumeIntensity::Heavy, 1.3f);
    else if (severity > 0.6f && severity < 0.77f)
        stepTo(VolumeIntensity::Medium, 1.15f);
    else if (severity < 0.57f)
        stepTo(VolumeIntensity::Light, 1);
}

} // namespace corvane
