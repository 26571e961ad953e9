/*
 * Builds the land around the settlement and keeps it in step with the game. The constructor lays
 * flat marks on the ground in drawing order, then places the props under one node for each plot
 * group, hidden except for group 0. OnStart connects the seasons, the weather, the heaps and the
 * lights. Changes of season and drought are written to the one shared look, which the ground holds
 * by reference, so nothing has to be laid again.
 */
#include "world/scenery/scenery.h"

#include "core/constants/layers.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "feedback/lights/light_controller.h"
#include "feedback/lights/light_group.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/workplaces/rubble.h"
#include "world/map/map_data.h"
#include "world/scenery/ground.h"
#include "world/scenery/scenery_data.h"
#include "world/scenery/seasonal_sprite.h"
#include "world/scenery/terrain.h"
#include "world/weather/weather_controller.h"

namespace corvane {

using engine::Transform;

Scenery::Scenery()
{
    const SceneryData& data = SceneryData::Get();
    const Terrain terrain(data);
    Ground& ground = Add<Ground>(terrain, look);
    // The ground draws its marks in the order they are laid, so the order of these calls decides
    // what covers what: the first strewing, the paths, the landmarks, then the second strewing.
    Strew(terrain, ground, true);
    LayPaths(terrain, ground);
    for (const Landmark& landmark : data.landmarks)
        ground.Lay(landmark.art, nullptr, {landmark.at});
    Strew(terrain, ground, false);

    // The position in quarters is the number of the plot group, so the nodes must all exist before
    // Place looks one up.
    for (std::size_t group = 0; group < MapData::Get().plotGroups.size(); ++group)
        quarters.emplace_back(&Add<Node>())->SetActive(group == 0);
    Node& byDay = Add<Node>();
    // Props for the day alone go under the shared node whatever their plot group, so they do not
    // wait for a heap to be cleared.
    for (const PropGroup& props : data.props)
        Place(props, props.byDayOnly ? byDay : *quarters[props.plotGroup]);
    animals = SpriteGroup(byDay);
}

void Scenery::Strew(const Terrain& terrain, Ground& ground, bool beneathPaths)
{
    const SceneryData& data = SceneryData::Get();
    for (int index = 0; index < std::ssize(data.scatters); ++index) {
        const Scatter& scatter = data.scatters[index];
        // The pass beneath the paths takes only scatters without a clearance, and the later pass
        // only those with one. Each scatter is thus strewn exactly once.
        if (scatter.clearance.has_value() == beneathPaths)
            continue;
        for (const auto& [art, place, size] : terrain.Strew(scatter, index)) {
            // A scatter with a colour becomes a flat, tinted mark on the ground; one without
            // becomes a sprite of its own, shaded by its depth in the forest.
            if (!scatter.colour.empty()) {
                ground.Lay(*art, &data.colours.at(scatter.colour), Transform::Of(place, Vec2(size)));
                continue;
            }
            auto& growth = Add<SeasonalSprite>(*art, look);
            growth.position = place;
            growth.scale = Vec2(size);
            growth.colour = data.forestShade.Evaluate(terrain.DepthAt(place) / data.darkestDepth);
        }
    }
}

void Scenery::LayPaths(const Terrain& terrain, Ground& ground)
{
    const SceneryData& data = SceneryData::Get();
    // The coats are the outer loop, so a whole coat lies beneath the next one. The other way
    // round, the lower coat of one tread would cover the upper coat of the tread before it.
    for (const PathCoat& coat : data.pathCoats) {
        const GroundColour* tint = &data.colours.at(coat.colour);
        for (const auto& [place, degrees, width] : terrain.Treads()) {
            // Dividing by the picture's height turns world units into a scale. A width of 0.4, a
            // margin of 0.1 and a height of 2 give 0.2 along x and 0.25 along y.
            const Vec2 size = Vec2(width, width + coat.margin) / coat.art.bounds.Height();
            ground.Lay(coat.art, tint, Transform::Of(place, size, degrees));
        }
        for (const Landmark& patch : coat.patches)
            ground.Lay(patch.art, tint, {patch.at});
    }
}

void Scenery::Place(const PropGroup& props, Node& parent)
{
    for (const Vec2 place : props.at) {
        // Only a plain sprite glows at night.
        Node& prop = props.light ? static_cast<Node&>(parent.Add<engine::SpriteRenderer>(props.art.sprites.front(),
                                                                                         Layer::GROUND_CHARACTERS))
                                 : parent.Add<SeasonalSprite>(props.art, look);
        prop.position = place;
        prop.scale = Vec2(props.size);
        if (props.light)
            lights.push_back(&prop.Add<LightGroup>(*props.light));
    }
}

void Scenery::OnStart()
{
    // Any of these controllers may be absent, and its part is then skipped. Where one exists, its
    // present state is read first, since the event only reports later changes.
    if (SeasonsController* seasons = SeasonsController::Instance()) {
        look.season = seasons->Look();
        seasons->lookChanged.Add(this, [this](const SeasonLook& season) { look.season = season; });
    }
    if (WeatherController* weather = WeatherController::Instance()) {
        // A drought already under way starts at full strength; later values come from the event
        // and may lie in between.
        look.drought = weather->IsDrought() ? 1 : 0;
        weather->droughtGrassChanged.Add(this, [this](float drought) { look.drought = drought; });
    }
    if (BuildingsManager* registry = BuildingsManager::Instance()) {
        UncoverClearedGround();
        registry->rubbleChanged.Add(this, &Scenery::UncoverClearedGround);
    }
    if (LightController* lighting = LightController::Instance())
        lighting->AddLights(lights);
}

void Scenery::OnUpdate()
{
    // The daytime props fade as the camera's glow rises, and are gone at a glow of 1.
    if (const engine::Camera* camera = engine::Camera::Main())
        animals.SetAlpha(1 - camera->glow);
}

void Scenery::Uncover(int plotGroup)
{
    quarters.at(plotGroup)->SetActive(true);
}

void Scenery::UncoverClearedGround()
{
    // The event does not say which heap changed, so all are looked at. Showing a quarter that is
    // already visible does no harm, and several heaps loaded as cleared are caught together.
    for (const RubbleData& heap : MapData::Get().rubbles)
        if (BuildingsManager::Instance()->GetRubbleFromID(heap.id)->FinishedClearing)
            Uncover(heap.plotGroup);
}

} // namespace corvane
