/*
 * Builds a fixed dialog at construction, an icon above a card with one paragraph, and leaves
 * showing and hiding it to its owner.
 */
#include "game_ui/crates/tactical_package_info_menu_controller.h"

#include "game_ui/theme/building_menus_theme.h"

namespace corvane {

TacticalPackageInfoMenuController::TacticalPackageInfoMenuController()
    : Singleton(Text("crates.contents"), Shape::Dialog)
{
    AppendIcon(Body(), Sprite::Named("icons/supplies"), Theme::Crates::INFO_ICON);
    Stack& card = Body().Append<Panel>("", {}, Theme::Panels::TEXT_CARD, Stack::Direction::Column).Contents();
    AppendParagraph(card, "text", {}, Text("crates.info"), Theme::BODY);
}

} // namespace corvane
