#pragma once

#include "core/engine_names.h"
#include "world/weather/weather_event.h"

namespace corvane {

namespace engine {
class Light;
class ParticleEmitter;
} // namespace engine

/// What is seen of the weather: rain or snow over the camera's view, and the shadows of clouds drifting by.
class Sky : public Node {
public:
    Sky();

    /// Rain or snow as the weather and its severity give; none for the other kinds.
    void Show(WeatherType weather, float severity);
    void DisableAllParticleSystems();
    /// How dark the clouds' shadows are, from 0 for none to 1. They drift while this is set, and hold still and
    /// keep their strength between events.
    void SetCloudOpacity(float opacity);
    float GetCloudOpacity() const { return cloudOpacity; }

private:
    engine::ParticleEmitter& rain;
    engine::ParticleEmitter& snow;
    Node& clouds;
    /// Each shadow is a dark pool on the light map, with the place it drifts from.
    std::vector<std::pair<engine::Light*, Vec2>> shadows;
    float cloudOpacity = 0;
};

} // namespace corvane
