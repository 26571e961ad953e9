/*
 * Draws a building's fire as flames, particle streams and one light, all driven by a single
 * strength. The constructor turns the seconds left into a progress and creates one child node per
 * tongue and stream. From then on each late update moves the progress on, reads the strength from
 * the style's curve and sizes, feeds and brightens the children by it.
 */
#include "feedback/effects/fire_effect.h"

#include "core/constants/global_variables.h"
#include "core/constants/layers.h"
#include "engine/data/archive.h"
#include "engine/graphics/light.h"
#include "engine/graphics/sprite_renderer.h"

namespace corvane {

namespace {

constexpr float BURN_SECONDS = GlobalVariables::BUILDING_BURN_TIME;
constexpr int FIRE_LAYER = Layer::ENVIRONMENT - 1;
constexpr float SLOWEST_FLAME_FPS = 9;
constexpr float FASTEST_FLAME_FPS = 13;

/// Two waves that never fall into step.
float Flicker(float seconds)
{
    // The waves add up to at most 0.12 either way, so the result runs from 0.76 to 1 and only ever
    // dims the light.
    return 0.88f + 0.07f * std::sin(11 * seconds) + 0.05f * std::sin(17.3f * seconds);
}

} // namespace

void FireEffect::Tongue::Properties(Archive& archive)
{
    archive("position", position);
    archive("size", size);
    archive("catchesAt", catchesAt);
    archive.Require(catchesAt >= 0 && catchesAt < 1, "catchesAt", "must be from 0 to below 1");
}

void FireEffect::Stream::Properties(Archive& archive)
{
    archive("particles", particles);
    archive("area", area);
    archive("rate", rate);
    archive("lit", lit);
}

void FireEffect::Style::Properties(Archive& archive)
{
    archive("strength", strength);
    archive("tongues", tongues);
    archive("streams", streams);
    archive("lightColour", lightColour);
    archive("lightRadius", lightRadius);
}

// A fire with a quarter of the burning time left starts at progress 0.75. More seconds than a
// whole burn count as a fresh fire at 0.
FireEffect::FireEffect(const Style& style, float secondsLeft)
    : style(style),
      progress(Clamp01(1 - secondsLeft / BURN_SECONDS)),
      light(Add<engine::Light>(style.lightColour, style.lightRadius))
{
    for (const Tongue& tongue : style.tongues) {
        auto& flame = *flames.emplace_back(&Add<engine::SpriteRenderer>(Sprite(), FIRE_LAYER));
        flame.position = tongue.position;
        flame.lit = false;
        // Each flame gets its own speed and starting point, or they would all move in step.
        flame.Play(Sprite::Frames("effects/flame#burn"),
                   {.framesPerSecond = CosmeticRandom().Range(SLOWEST_FLAME_FPS, FASTEST_FLAME_FPS),
                    .phase = CosmeticRandom().Value()});
    }
    for (const Stream& stream : style.streams) {
        auto& emitter = *emitters.emplace_back(&Add<engine::ParticleEmitter>(stream.particles, FIRE_LAYER));
        emitter.area = stream.area;
        emitter.lit = stream.lit;
    }
    light.intensity = 0;
}

void FireEffect::OnLateUpdate()
{
    progress = Clamp01(progress + Time::Delta() / BURN_SECONDS);
    const float strength = style.strength.Evaluate(progress);
    for (std::size_t i = 0; i < flames.size(); ++i) {
        const Tongue& tongue = style.tongues[i];
        // A tongue that catches at 0.5 has half its size at strength 0.75 and none at 0.5 or
        // below. Properties keeps catchesAt below 1, so the divisor stays above 0.
        flames[i]->scale = Vec2(tongue.size * Clamp01((strength - tongue.catchesAt) / (1 - tongue.catchesAt)));
    }
    for (std::size_t i = 0; i < emitters.size(); ++i)
        emitters[i]->rate = style.streams[i].rate * strength;
    light.intensity = strength * Flicker(progress * BURN_SECONDS);
}

} // namespace corvane
