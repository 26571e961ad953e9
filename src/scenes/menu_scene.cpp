/*
 * Puts the menu's services, backdrop and canvas under the given root and then starts the menu.
 * Texts posted through Notifications go by way of the subscription to the notification manager on
 * the same canvas, which makes a notification of each.
 */
#include "scenes/menu_scene.h"

#include "core/achievements/games_service_manager.h"
#include "core/flow/scene_loading_screen_controller.h"
#include "core/text/notifications.h"
#include "engine/ui/canvas.h"
#include "game_ui/notifications/notification_manager.h"
#include "menu/menu_controller.h"
#include "menu/theme/main_menu_theme.h"
#include "menu/title/title_backdrop.h"
#include "run/saves/menu_database_interface.h"

namespace corvane {

namespace {

constexpr float MENU_NOTICE_SECONDS = 10;

} // namespace

void BuildMenuScene(Node& root)
{
    root.Add<MenuDatabaseInterface>();
    root.Add<GamesServiceManager>();
    root.Add<TitleBackdrop>();

    auto& canvas = root.Add<engine::Canvas>();
    auto& menu = canvas.AddNamed<MenuController>("mainMenu");
    auto& notifications = canvas.Add<NotificationManager>();
    // The menu has only news of the player's own files, which take a moment to read.
    notifications.notificationDuration = MENU_NOTICE_SECONDS;
    notifications.placement = Theme::Title::NOTICES;
    notifications.topSpacing = 0;
    Notifications::posted.Add(&notifications,
                              [&notifications](const std::string& text) { notifications.CreateNotification(text); });
    canvas.AddNamed<SceneLoadingScreenController>("loadingScreen");
    // Comes last, so that whatever the menu sets off as it starts finds the subscription and the
    // loading screen in place.
    menu.Start();
}

} // namespace corvane
