#include "world/weather/sky.h"

#include "core/constants/layers.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "world/map/map_data.h"
#include "world/weather/weather_data.h"

namespace corvane {

namespace {

constexpr int SHADOW_COUNT = 22;
constexpr Colour SHADOW = Colour::Hex(0x4458A4);
constexpr float SHADOW_DEPTH = 0.32f;
constexpr float SHADOW_RADIUS = 1.3f;
/// World units a second.
constexpr float WIND = -0.07f;
/// Drops are born a little above and upwind of the view too, and fall into it.
constexpr float FALL_MARGIN = 0.5f;

} // namespace

Sky::Sky()
    : rain(Add<engine::ParticleEmitter>(WeatherData::Get().rainParticles, Layer::ENVIRONMENT)),
      snow(Add<engine::ParticleEmitter>(WeatherData::Get().snowParticles, Layer::ENVIRONMENT)),
      clouds(Add<Node>())
{
    for (int i = 0; i < SHADOW_COUNT; ++i)
        shadows.emplace_back(&clouds.Add<engine::Light>(SHADOW, SHADOW_RADIUS * CosmeticRandom().Range(0.7f, 1.3f)),
                             CosmeticRandom().PointIn(MapData::Get().gameView.Grown(SHADOW_RADIUS)));
    Show(WeatherType::Normal, 0);
    SetCloudOpacity(0);
}

void Sky::Show(WeatherType weather, float severity)
{
    const WeatherData& data = WeatherData::Get();
    const Rect view = engine::Camera::Main()->View();
    rain.area = snow.area = {view.min, view.max + Vec2(FALL_MARGIN / 2, FALL_MARGIN)};
    rain.rate = weather == WeatherType::Raining ? data.rainParticleRateBySeverity.Evaluate(severity) : 0;
    snow.rate = weather == WeatherType::Snowing ? data.snowParticleRateBySeverity.Evaluate(severity) : 0;
}

void Sky::DisableAllParticleSystems()
{
    rain.rate = snow.rate = 0;
}

void Sky::SetCloudOpacity(float opacity)
{
    cloudOpacity = opacity;
    // Shadows of no strength would still be drawn, and under a full sun only the clouds need the light map.
    clouds.SetActive(opacity > 0);
    engine::Camera::Main()->isOvercast = clouds.IsActive();
    if (!clouds.IsActive())
        return;
    const Rect range = MapData::Get().gameView.Grown(SHADOW_RADIUS);
    const auto drift = static_cast<float>(std::fmod(Time::Now() * WIND, range.Width()));
    for (const auto& [shadow, start] : shadows) {
        shadow->position = {range.min.x + glm::mod(start.x - range.min.x + drift, range.Width()), start.y};
        shadow->intensity = opacity * SHADOW_DEPTH;
    }
}

} // namespace corvane
