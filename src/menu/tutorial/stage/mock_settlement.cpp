/*
 * Sets up the tutorial's stage in its constructor: base, walls, heaps, plots, the digger and the
 * outsiders' area. Places on the map come from MapData, and what the tutorial adds comes from
 * TutorialData. The public pointers are filled on the way, so that a script can reach the parts it
 * changes.
 */
#include "menu/tutorial/stage/mock_settlement.h"

#include "core/constants/layers.h"
#include "core/touch/world_button.h"
#include "defence/walls/wall_view.h"
#include "engine/graphics/sprite_renderer.h"
#include "menu/tutorial/tutorial_data.h"
#include "population/newcomers/outsider_gather_area.h"
#include "settlement/buildings/building_template.h"
#include "world/map/map_data.h"

namespace corvane {

namespace {

/// A wall is too thin for a finger.
constexpr float WALL_TAP_MARGIN = 0.12f;

} // namespace

MockSettlement::MockSettlement()
{
    const MapData& map = MapData::Get();
    const TutorialData& data = TutorialData::Get();
    baseImage = &AddNamed<MockBuilding>("base", map.basePosition, LoadBuildingPrefab("Base")->GetSpriteAtLevel(0),
                                        Layer::GROUND_CHARACTERS);
    BuildWalls();
    BuildHeaps();
    BuildPlots();
    // The figure keeps a reference to this template, so it has to be the one in TutorialData and
    // not a local copy.
    character = &Add<MockFigure>(data.digger);
    outsiderArea = &Add<OutsiderGatherArea>(OutsiderGatherArea::Places{.gameViewBounds = map.gameView,
                                                                       .gatherArea = data.gatherArea,
                                                                       .gatePos = map.gatePos,
                                                                       .mainBasePos = map.mainBasePos});
}

void MockSettlement::BuildWalls()
{
    for (std::size_t index = 0; index < WALL_LOCATION_NAMES.size(); ++index) {
        // The index doubles as the enum value, so WALL_LOCATION_NAMES must follow the order of
        // WallLocation.
        const auto location = static_cast<WallLocation>(index);
        WallView& section = Add<WallView>(location);
        if (location == WallLocation::LEFT)
            wallImage = &section;
    }
    const Rect area = MapData::Get().WallBounds(WallLocation::LEFT).Grown(WALL_TAP_MARGIN);
    // The tap area has a node of its own beside the section, and stays closed until something
    // opens it.
    wallButton = &AddNamed<Node>("wall").AddNamed<WorldButton>("button", area);
    wallButton->SetInteractable(false);
}

void MockSettlement::BuildHeaps()
{
    for (const RubbleData& heap : MapData::Get().rubbles)
        Add<engine::SpriteRenderer>(heap.summerSprite, Layer::GROUND_CHARACTERS).position = heap.position;
    const TutorialData& data = TutorialData::Get();
    rubbleImage = &AddNamed<MockBuilding>("rubble", data.heapPosition, data.heapSprite, Layer::GROUND_CHARACTERS);
}

void MockSettlement::BuildPlots()
{
    // The plots hang from one node, so a single SetActive shows or hides them together.
    plotGroup = &Add<Node>();
    // Only the first group gets plots, and the map must have at least one group. The name is
    // formed before the plot is added, so the first is "plot0".
    for (const Vec2 place : MapData::Get().plotGroups.front())
        plots.push_back(&plotGroup->AddNamed<MockBuilding>(fmt::format("plot{}", plots.size()), place,
                                                           Sprite::Named("buildings/plot"), Layer::GROUND_BUILDINGS));
    plotGroup->SetActive(false);
}

} // namespace corvane
