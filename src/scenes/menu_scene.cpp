#include "scenes/menu_scene.h"

#include "core/flow/scene_loading_screen_controller.h"
#include "engine/ui/canvas.h"
#include "menu/menu_controller.h"
#include "menu/title/title_backdrop.h"
#include "run/achievements/games_service_manager.h"
#include "run/saves/menu_database_interface.h"

namespace corvane {

void BuildMenuScene(Node& root)
{
    root.Add<MenuDatabaseInterface>();
    root.Add<GamesServiceManager>();
    root.Add<TitleBackdrop>();

    auto& canvas = root.Add<engine::Canvas>();
    auto& menu = canvas.AddNamed<MenuController>("mainMenu");
    canvas.AddNamed<SceneLoadingScreenController>("loadingScreen");
    menu.Start();
}

} // namespace corvane
