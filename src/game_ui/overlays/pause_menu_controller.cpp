/*
 * Only lays out the dialog, with a scene above two buttons, and keeps pointers to the buttons so
 * that their actions can be bound from outside.
 */
#include "game_ui/overlays/pause_menu_controller.h"

#include "game_ui/parts/portrait.h"
#include "game_ui/theme/settlement_menus_theme.h"

namespace corvane {

PauseMenuController::PauseMenuController() : Singleton(Text("pause.title"), Shape::Dialog)
{
    constexpr engine::Slot BUTTON = Theme::Tall(Theme::BUTTON_HEIGHT);
    // The frame's close button would be a third way out with nothing bound to it here, so resuming
    // is left to the button below.
    GetCloseButton().SetActive(false);
    Body()
        .Append<Portrait>("", Theme::Overlays::SCENE, Portrait::Backdrop::Wide, Theme::Portraits::SUNRISE,
                          Sprite::Named("buildings/house_2"))
        .AddOnlookers(Sprite::Named("figures/farmer#idle_0"), Sprite::Named("figures/lumberjack#idle_0"));
    resumeButton = &AppendButton(Body(), "resumeButton", BUTTON, ButtonStyle::Confirm, Text("pause.resume"));
    menuButton = &AppendButton(Body(), "menuButton", BUTTON, ButtonStyle::Neutral, Text("pause.mainMenu"));
}

} // namespace corvane
