/*
 * Assembles the game scene in two phases. First the nodes are added under the root: the rules,
 * then land, controls and screen. Then StartRules starts the skills, the saves and the run, which
 * fills those nodes with a stored or a new game. The nodes are reached through their Instance
 * functions, so code that asks for one must run after it was added.
 */
#include "scenes/game_scene.h"

#include "core/achievements/games_service_manager.h"
#include "core/camera/movement_controller.h"
#include "core/flow/performance_tracker.h"
#include "core/stats/stats_manager.h"
#include "core/time/time_controller.h"
#include "core/touch/event_controller.h"
#include "core/touch/in_world_touch_handler.h"
#include "defence/crates/tactical_package_area.h"
#include "defence/zombies/zombie_manager.h"
#include "engine/graphics/camera.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "feedback/lights/light_controller.h"
#include "population/newcomers/outsider_gather_area.h"
#include "population/roster/citizen_manager.h"
#include "population/skills/skill_system_manager.h"
#include "run/game_controller.h"
#include "run/game_initial_camera_location.h"
#include "run/saves/game_database_interface.h"
#include "scenes/game_screen.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/inventory/crafting_manager.h"
#include "settlement/inventory/inventory_manager.h"
#include "settlement/workplaces/forest.h"
#include "world/map/map_data.h"
#include "world/scenery/scenery.h"
#include "world/seasons/seasons_controller.h"
#include "world/weather/weather_controller.h"

namespace corvane {

namespace {

// Only BuildGameScene adds these, so a run made from AddRules and StartRules alone has no touch
// handling and no opening camera framing.
void AddControls(Node& root)
{
    const MapData& map = MapData::Get();
    root.Add<MovementController>(map.gameView);
    root.Add<InWorldTouchHandler>();
    root.Add<EventController>();
    root.Add<GameInitialCameraLocation>(map.startFraming, GameInitialCameraLocation::Padding{.left = 5, .right = 5});
    root.Add<PerformanceTracker>();
}

} // namespace

void BuildGameScene(Node& root)
{
    // The screen comes after the rules because it connects to their instances, and before
    // StartRules because it listens for slotOpened and would otherwise miss it when the slot is
    // opened.
    AddRules(root);
    root.Add<Scenery>();
    AddControls(root);
    BuildGameScreen(root);
    StartRules();
}

void AddRules(Node& root)
{
    // Nodes start, listen to the clock and take their frames in this order.
    const MapData& map = MapData::Get();
    root.Add<engine::Camera>();
    root.Add<TimeController>();
    root.Add<GameDatabaseInterface>();
    root.Add<GameController>(map.gameView);
    // A run begun by a build too old for the games service is kept from it.
    root.Add<GamesServiceManager>().runFirstBuild = []() -> const std::string* {
        // The interface is looked up at each call, not when the function is stored, and null means
        // that there is none. The pointer leads to a string that the interface hands out by
        // reference, so it should be used at once and not kept beyond the life of that node.
        const GameDatabaseInterface* saves = GameDatabaseInterface::Instance();
        return saves ? &saves->GetInitialBuildNum() : nullptr;
    };
    root.Add<StatsManager>();

    root.Add<EffectsAndPopupsManager>(map.gameView);
    root.Add<LightController>();
    root.Add<SeasonsController>();
    root.Add<WeatherController>();

    root.Add<SkillSystemManager>();
    root.Add<InventoryManager>();
    root.Add<CraftingManager>();
    root.Add<ZombieManager>();
    root.Add<BuildingsManager>();
    root.Add<Forest>();
    root.Add<TacticalPackageArea>();
    root.Add<OutsiderGatherArea>(
        OutsiderGatherArea::Places{map.gameView, map.gatherArea, map.gatePos, map.mainBasePos});
    root.Add<CitizenManager>();
}

void StartRules()
{
    // The base skills come before the stored ones, and everything else starts in the loaded game.
    SkillSystemManager::Instance()->Start();
    GameDatabaseInterface::Instance()->Start();
    GameController::Instance()->Start();
}

} // namespace corvane
