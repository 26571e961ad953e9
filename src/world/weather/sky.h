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

    void Show(WeatherType weather, float severity);
    void DisableAllParticleSystems();

private:
    void PlaceClouds(float opacity);

    engine::ParticleEmitter& rain;
    engine::ParticleEmitter& snow;
    Node& clouds;
    /// Each shadow is a dark pool on the light map, with the place it drifts from.
    std::vector<std::pair<engine::Light*, Vec2>> shadows;
};

} // namespace corvane
