/*
 * Plays one noise as a set of widening, fading rings, each run by its own routine. The first
 * ring's routine also records its present radius, which the fixed update reports through the
 * manager's event at intervals. Initialise must be called once to start all this, and the routine
 * of the last ring removes the whole node.
 */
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
    // Duration and distanceChecks are divisors further down. With no ring at all, nothing would
    // ever destroy the node.
    archive.Require(duration > 0, "duration", "must be above 0");
    archive.Require(distanceChecks > 0, "distanceChecks", "must be at least 1");
    archive.Require(circlesPerAlert > 0, "circlesPerAlert", "must be at least 1");
}

void NoiseRadius::Initialise(bool alertsZombies, float radius)
{
    willAlertZombies = alertsZombies;
    maxRadius = radius;
    // Larger rings get more points to stay round: a radius of 2 gives 2 * 50 + 50 = 150
    // subdivisions.
    circleSubdivisions = static_cast<int>(maxRadius * SUBDIVISIONS_PER_UNIT) + FEWEST_SUBDIVISIONS;
    ScheduleCheck();
    for (int circle = 1; circle <= style.circlesPerAlert; ++circle)
        StartRoutine(RadiusAnimation(circle));
}

Routine NoiseRadius::RadiusAnimation(int circle)
{
    const bool isFirst = circle == 1;
    // The first ring waits 0 seconds; with an interval of 0.15 the third waits 0.3.
    co_await Seconds(style.circleInterval * static_cast<float>(circle - 1));

    auto& ring = Add<engine::LineRenderer>();
    ring.points.resize(static_cast<std::size_t>(circleSubdivisions) + 1);
    ring.width = style.width;
    ring.layer = Layer::HIGH_ROOF_BUILDINGS;
    ring.lit = false;
    // The line goes twice round: it fades in over the first round and out over the second, so that it shows no seam
    // where it begins.
    std::vector<Vec2> around(ring.points.size());
    for (std::size_t i = 0; i < around.size(); ++i) {
        // Two full turns are shared among the subdivisions, so 150 of them give 75 to a round, and
        // the extra last point falls on the first.
        const float angle = 2 * glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(circleSubdivisions);
        around[i] = Vec2(std::sin(angle), std::cos(angle));
    }
    const Rect tremble = Rect{}.Grown(style.noiseAmount);
    for (float life = 0; life < 1; life += Time::Delta() / style.duration) {
        const float radius = maxRadius * Clamp01(style.radiusTimeCurve.Evaluate(life));
        if (isFirst)
            colliderRadius = radius;
        for (std::size_t i = 0; i < around.size(); ++i)
            ring.points[i] = radius * around[i] + (isFirst ? Vec2() : CosmeticRandom().PointIn(tremble));
        // Later rings are fainter: where the curve gives 0.26, the second ring gets 0.13.
        const float opacity = Clamp01(style.opacityTimeCurve.Evaluate(life) / static_cast<float>(circle));
        ring.gradient.keys = {
            {0, style.color.WithAlpha(0)}, {0.5f, style.color.WithAlpha(opacity)}, {1, style.color.WithAlpha(0)}};
        co_await NextFrame();
    }
    ring.Destroy();
    // All rings last equally long, so the one that starts last also ends last, and destroying the
    // node sooner would cut it off.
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
    // A duration of 1 with 5 checks puts them 0.2 seconds apart, the first one interval after the
    // start. Each is counted from the present step and not from when the last was due, so delays
    // add up and fewer than 5 may fit in.
    nextColliderCheck = Time::Now() + style.duration / static_cast<float>(style.distanceChecks);
}

} // namespace corvane
