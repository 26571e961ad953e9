#pragma once

#include "feedback/audio/audio_manager.h"
#include "world/weather/weather_event.h"

namespace corvane {

/// What is heard of the weather: a loop that swells with it in three steps, and far-off thunder.
class WeatherSounds {
public:
    void Begin(const ActiveWeatherEvent& event, float hoursRemaining);
    void End();
    // Once a frame.
    void ControlRainSounds(float severity);
    void ControlSnowSounds(float severity) { StepLoudness(severity); }

private:
    enum class VolumeIntensity { Light, Medium, Heavy };

    void StepLoudness(float severity);

    AudioManager::CurrentSound currentLoopingSound;
    VolumeIntensity currentVolumeIntensityLevel = VolumeIntensity::Light;
    float timeSinceLastAmbientThunder = 0;
};

} // namespace corvane
