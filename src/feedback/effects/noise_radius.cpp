#include "feedback/effects/noise_radius.h"

#include "core/constants/layers.h"
#include "engine/data/archive.h"
#include "engine/graphics/line_renderer.h"
#include "feedback/effects/effects_and_popups_manager.h"

#include <glm/gtc/constants.hpp>

namespace corvane {

namespace {

constexpr int FEWEST_SUBDIVISIONS = 50;
constexpr float SUBDIVISIONS_PER_UNIT = 50;

/// A circle of radius 1 whose points are each up to `roughness` off.
std::vector<Vec2> RoughCircle(int subdivisions, float roughness)
{
    const Rect offsets = Rect{}.Grown(roughness);
    std::vector<Vec2> points(subdivisions);
    for (int i = 0; i < subdivisions; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(subdivisions);
        points[i] = Vec2(std::sin(angle), std::cos(angle)) + CosmeticRandom().PointIn(offsets);
    }
    return points;
}

} // namespace

void NoiseStyle::Properties(Archive& archive)
{
    archive("duration", duration);
    archive("distanceChecks", distanceChecks);
    archive("color", color);
    archive("width", width);
    archive("circlesPerAlert", circlesPerAlert);
    archive("circleInterval", circleInterval);
    archive.Optional("radiusTimeCurve", radiusTimeCurve);
    archive.Optional("opacityTimeCurve", opacityTimeCurve);
    archive("noiseAmount", noiseAmount);
    archive.Require(duration > 0, "duration", "must be above 0");
    archive.Require(distanceChecks > 0, "distanceChecks", "must be at least 1");
    archive.Require(circlesPerAlert > 0, "circlesPerAlert", "must be at least 1");
}

void NoiseRadius::Initialise(bool alertsZombies, float radius)
{
    willAlertZombies = alertsZombies;
    maxRadius = radius;
    ScheduleCheck();
    for (int circle = 1; circle <= style.circlesPerAlert; ++circle)
        StartRoutine(RadiusAnimation(circle));
}

Routine NoiseRadius::RadiusAnimation(int circle)
{
    const bool isFirst = circle == 1;
    co_await Seconds(style.circleInterval * static_cast<float>(circle - 1));

    // The ring is laid out once and then only scaled, for a busy night has dozens at a time.
    auto& ring = Add<engine::LineRenderer>();
    ring.points = RoughCircle(static_cast<int>(maxRadius * SUBDIVISIONS_PER_UNIT) + FEWEST_SUBDIVISIONS,
                              isFirst ? 0 : style.noiseAmount / maxRadius);
    ring.closed = true;
    ring.width = style.width;
    ring.layer = Layer::HIGH_ROOF_BUILDINGS;
    ring.lit = false;
    for (float life = 0; life < 1; life += Time::Delta() / style.duration) {
        const float radius = maxRadius * Clamp01(style.radiusTimeCurve.Evaluate(life));
        if (isFirst)
            colliderRadius = radius;
        ring.scale = Vec2(radius);
        ring.colour =
            style.color.WithAlpha(Clamp01(style.opacityTimeCurve.Evaluate(life) / static_cast<float>(circle)));
        co_await NextFrame();
    }
    ring.Destroy();
    if (circle == style.circlesPerAlert)
        Destroy();
}

void NoiseRadius::OnFixedUpdate()
{
    if (!willAlertZombies || Time::Now() <= nextColliderCheck)
        return;
    if (EffectsAndPopupsManager* effects = EffectsAndPopupsManager::Instance())
        effects->noiseReached.Raise(WorldPosition(), colliderRadius);
    ScheduleCheck();
}

void NoiseRadius::ScheduleCheck()
{
    nextColliderCheck = Time::Now() + style.duration / static_cast<float>(style.distanceChecks);
}

} // namespace corvane
