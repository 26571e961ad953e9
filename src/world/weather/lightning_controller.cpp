/*
 * Strikes the land with lightning, as a picture and as an event in the game. A strike starts the
 * flash as a routine that runs on over the coming frames, while the hit on a building is settled
 * at once. The place comes from the rules' random numbers because it decides what is hit, and the
 * bolt's shape from the cosmetic ones, so that drawing it does not disturb the rules.
 */
#include "world/weather/lightning_controller.h"

#include "core/constants/layers.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/scene/collider.h"
#include "feedback/lights/light_controller.h"
#include "settlement/buildings/building.h"
#include "world/weather/weather_data.h"

namespace corvane {

namespace {

/// Brightness over seconds: a stroke, a second one, and the afterglow.
const Curve FLASH = Curve::Through({{0, 1}, {0.08f, 0.9f}, {0.14f, 0.25f}, {0.2f, 0.85f}, {0.55f, 0}});
const Curve GLOW = Curve::EaseOut(0, 1, 2, 0);
constexpr Colour CORE = Colour::Hex(0xFFFFFF);
constexpr Colour HALO = Colour::Hex(0xA9B8FF);
constexpr float SCENE_FLASH = 0.7f;

/// A zigzag of `steps` from `start`, each a little off `step`.
std::vector<Vec2> Zigzag(Vec2 start, Vec2 step, int steps)
{
    std::vector<Vec2> points{start};
    for (int i = 0; i < steps; ++i)
        points.push_back(points.back() + step + CosmeticRandom().PointIn(Rect::Around({}, {0.2f, 0.08f})));
    return points;
}

void AddStroke(Node& bolt, const std::vector<Vec2>& points, float width)
{
    // A wide, additive halo goes in first and the narrow core after it. A width of 0.014 gives a
    // halo of 0.042.
    for (const bool isHalo : {true, false}) {
        auto& line = bolt.Add<engine::LineRenderer>();
        line.points = points;
        line.width = isHalo ? width * 3 : width;
        line.colour = isHalo ? HALO * 0.4f : CORE;
        line.layer = Layer::ENVIRONMENT;
        line.additive = isHalo;
        line.lit = false;
    }
}

} // namespace

void LightningController::DoStrike()
{
    StrikeAt(RulesRandom().PointIn(WeatherData::Get().strikeArea));
}

void LightningController::StrikeAt(Vec2 point)
{
    StartRoutine(Flash(point));
    CheckForBuildingHit(point);
}

void LightningController::CheckForBuildingHit(Vec2 point)
{
    const engine::Collider* hit = engine::Collider::At(point, CollisionLayer::BUILDINGS);
    // The collider may sit on a node below the building, so the search goes up from it. Both no
    // collider and a collider without a building end here.
    Building* building = hit ? hit->Ancestor<Building>() : nullptr;
    if (!building)
        return;
    // The glow gets a copy of the position and not the building, so it does not depend on what the
    // hit does to the building.
    StartRoutine(Glow(building->WorldPosition()));
    building->OnHitByLightning();
    buildingHit.Raise();
}

Routine LightningController::Flash(Vec2 point)
{
    Node& bolt = Add<Node>();
    // It is drawn upwards from where it lands, until it is beyond any view.
    const std::vector<Vec2> trunk = Zigzag(point, {0.02f, 0.14f}, 64);
    AddStroke(bolt, trunk, 0.014f);
    // The forks leave the trunk at these points, so it needs at least 15 steps. The middle one
    // leans left and the others right, each falling about 0.4 in its 4 steps.
    for (const std::size_t fork : {5, 9, 15})
        AddStroke(bolt, Zigzag(trunk[fork], {fork == 9 ? -0.07f : 0.07f, -0.1f}, 4), 0.006f);

    for (float time = 0; time < FLASH.Duration(); time += Time::Delta()) {
        const float brightness = FLASH.Evaluate(time);
        // This replaces the alpha that each line was given, for halo and core alike.
        bolt.ForEach<engine::LineRenderer>([brightness](auto& line) { line.colour.a = brightness; });
        LightController::Instance()->SetFlash(brightness * SCENE_FLASH);
        co_await NextFrame();
    }
    // The loop ends without evaluating the curve's last moment, so the scene would otherwise keep
    // a remnant of the flash.
    LightController::Instance()->SetFlash(0);
    bolt.Destroy();
}

Routine LightningController::Glow(Vec2 point)
{
    auto& glow = Add<engine::Light>(CORE, 0.4f);
    glow.position = point;
    for (float time = 0; time < GLOW.Duration(); time += Time::Delta()) {
        glow.intensity = GLOW.Evaluate(time);
        co_await NextFrame();
    }
    glow.Destroy();
}

} // namespace corvane
