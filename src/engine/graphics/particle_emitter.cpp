/*
 * Works particles out on demand, with no update of their own between looks. Draw calls Simulate,
 * which has CatchUp spawn what fell due since the last look, then drops the dead and derives how
 * the rest look from their age. Burst only notes a count and a time for CatchUp to use. A
 * particle's random values are fixed at birth, but the emitter's colour is read afresh, so
 * changing it recolours living particles.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/data/archive.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rendering/painter.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <numbers>

namespace corvane::engine {

namespace {

constexpr float LOW_QUALITY_SHARE = 0.4f;
constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

float QualityShare()
{
    return Screen::QualityLevel() == 0 ? LOW_QUALITY_SHARE : 1;
}

float DrawFrom(ParticleStyle::Range range)
{
    return CosmeticRandom().Range(range.min, range.max);
}

} // namespace

void Transfer(Archive& archive, ParticleStyle::Range& value)
{
    std::array ends = {value.min, value.max};
    Transfer(archive, ends);
    // Equal ends pass. Properties relies on this order when it checks only the lower end of the
    // lifetime.
    if (ends[0] > ends[1])
        archive.Fail("must give its lower end first");
    value = {ends[0], ends[1]};
}

void ParticleStyle::Properties(Archive& archive)
{
    archive("sprites", sprites);
    archive("lifetime", lifetime);
    archive.Optional("velocityX", velocityX);
    archive.Optional("velocityY", velocityY);
    archive.Optional("acceleration", acceleration);
    archive.Optional("sway", sway);
    archive.Optional("swayFrequency", swayFrequency);
    archive.Optional("size", size);
    archive.Optional("rotation", rotation);
    archive.Optional("spin", spin);
    archive.Optional("sizeOverLife", sizeOverLife);
    archive.Optional("colourOverLife", colourOverLife);
    archive.Require(!sprites.empty(), "sprites", "must name at least one");
    // AppearanceOf divides by the lifetime, so zero must not get through.
    archive.Require(lifetime.min > 0, "lifetime", "must be above 0");
}

ParticleEmitter::ParticleEmitter(const ParticleStyle& style, int layer) : style(style)
{
    this->layer = layer;
}

void ParticleEmitter::Burst(int count)
{
    // An earlier burst that was never drawn is not made up for.
    burstCount = burstTime == Time::Now() ? burstCount + count : count;
    // Set after the comparison, which needs the earlier time: two undrawn bursts of 5 at one
    // moment make 10.
    burstTime = Time::Now();
}

std::span<const ParticleEmitter::Appearance> ParticleEmitter::Simulate() const
{
    CatchUp();
    // Runs after CatchUp, which can spawn particles that have already outlived a short lifetime.
    std::erase_if(particles,
                  [](const Particle& particle) { return Time::Now() >= particle.birth + particle.lifetime; });
    appearances.clear();
    for (const Particle& particle : particles)
        appearances.push_back(AppearanceOf(particle));
    return appearances;
}

bool ParticleEmitter::DrawsNothing() const
{
    // Nothing is born, and all that was has died.
    const double now = Time::Now();
    return rate * QualityShare() <= 0 && burstCount == 0 &&
           std::ranges::none_of(particles,
                                [&](const Particle& particle) { return now < particle.birth + particle.lifetime; });
}

void ParticleEmitter::OnDisable()
{
    particles.clear();
    // Without this, a brief disable would resume with only the particles born since the last
    // catch-up.
    simulatedUntil.reset();
}

void ParticleEmitter::Draw(Painter& painter, const Transform&) const
{
    // The particles are in the world, not in the emitter's own space.
    const Camera& camera = *Camera::Main();
    const Transform worldToScreen = camera.WorldTransformToScreen();
    const Rect view = camera.View();
    for (const Appearance& look : Simulate()) {
        const Rect bounds = look.sprite.WorldBounds();
        // Holds at every rotation: bounds from (-1, -2) to (3, 1) give the length of (3, 2), about
        // 3.6, times the size.
        const float reach = glm::length(glm::max(-bounds.min, bounds.max)) * look.size;
        if (!view.Grown(reach).Contains(look.position))
            continue;
        const Vec2 fromDrawing = Vec2(look.size, -look.size) / Sprite::UNITS_PER_WORLD_UNIT;
        painter.DrawSprite(look.sprite, worldToScreen * Transform::Of(look.position, fromDrawing, look.rotation),
                           {look.colour, additive});
    }
}

void ParticleEmitter::CatchUp() const
{
    const double now = Time::Now();
    // Whatever was born before this has died since.
    const double horizon = now - style.lifetime.max;
    // The time moves on even while the rate is 0, so a stream turned on later owes nothing for the
    // pause.
    const double since = std::max(std::exchange(simulatedUntil, now).value_or(horizon), horizon);
    // At 10 a second, 0.25 seconds owe 2.5: births fall 0.15 and 0.05 seconds ago, and 0.5 is
    // carried over.
    if (const double perSecond = rate * QualityShare(); perSecond > 0)
        for (owed += (now - since) * perSecond; owed >= 1; --owed)
            Spawn(now - (owed - 1) / perSecond);

    // Rounds up: at a share of 0.4 a burst of 3 starts from 1.2 and spawns 2.
    for (float left = static_cast<float>(std::exchange(burstCount, 0)) * QualityShare(); left > 0; --left)
        Spawn(burstTime);
}

// Every birth in one catch-up takes the node's present place and scale, even if dated earlier.
void ParticleEmitter::Spawn(double birth) const
{
    if (style.sprites.empty())
        return;
    Random& random = CosmeticRandom();
    particles.push_back({.sprite = random.Pick(style.sprites),
                         .birth = birth,
                         .lifetime = DrawFrom(style.lifetime),
                         .origin = ToWorld(random.PointIn(area)),
                         .velocity = {DrawFrom(style.velocityX), DrawFrom(style.velocityY)},
                         .size = DrawFrom(style.size) * WorldScale().y,
                         .rotation = DrawFrom(style.rotation),
                         .spin = DrawFrom(style.spin),
                         .swayPhase = random.Range(0.0f, FULL_TURN)});
}

ParticleEmitter::Appearance ParticleEmitter::AppearanceOf(const Particle& particle) const
{
    const float age = static_cast<float>(Time::Now() - particle.birth);
    const float life = age / particle.lifetime;
    // Worked out from birth, not step by step, so the frame rate does not alter the path: velocity
    // 4 and acceleration -2 give (4 - 2) * 2 = 4 after 2 seconds.
    Appearance look{particle.sprite, particle.origin + (particle.velocity + style.acceleration * (age / 2)) * age,
                    particle.size, particle.rotation + particle.spin * age, colour};
    if (style.sway != 0)
        look.position.x += style.sway * std::sin(particle.swayPhase + FULL_TURN * style.swayFrequency * age);
    if (!style.sizeOverLife.Keys().empty())
        look.size *= style.sizeOverLife.Evaluate(life);
    if (!style.colourOverLife.keys.empty())
        look.colour = look.colour * style.colourOverLife.Evaluate(life);
    return look;
}

} // namespace corvane::engine
