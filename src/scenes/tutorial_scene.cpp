/*
 * Puts the tutorial's scene under the given root: the camera and the services first, then the
 * settlement, then a canvas with the tutorial's screen and the loading screen. The controller
 * joins the settlement to the screen. Screen and controller are started by hand, in that order,
 * once the whole scene is in place.
 */
#include "scenes/tutorial_scene.h"

#include "core/achievements/games_service_manager.h"
#include "core/flow/scene_loading_screen_controller.h"
#include "core/time/time_controller.h"
#include "core/touch/event_controller.h"
#include "core/touch/in_world_touch_handler.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "feedback/lights/light_controller.h"
#include "menu/tutorial/menus/tutorial_ui_controller.h"
#include "menu/tutorial/stage/mock_settlement.h"
#include "menu/tutorial/tutorial_controller.h"
#include "world/map/map_data.h"
#include "world/scenery/scenery.h"

namespace corvane {

void BuildTutorialScene(Node& root)
{
    root.Add<engine::Camera>();
    root.Add<InWorldTouchHandler>();
    root.Add<EventController>();
    root.Add<TimeController>();
    root.Add<GamesServiceManager>();
    root.Add<LightController>();
    root.Add<EffectsAndPopupsManager>(MapData::Get().gameView);
    root.Add<Scenery>();
    auto& settlement = root.AddNamed<MockSettlement>("settlement");

    auto& canvas = root.Add<engine::Canvas>();
    auto& screen = canvas.AddNamed<TutorialUIController>("tutorial");
    canvas.AddNamed<SceneLoadingScreenController>("loadingScreen");
    // It is built with references to both, so it is added after them.
    auto& tutorial = root.Add<TutorialController>(settlement, screen);

    // The tutorial sets the clock, which the lights and the top bar read as they start.
    screen.Start();
    tutorial.Start();
}

} // namespace corvane
