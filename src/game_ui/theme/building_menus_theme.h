/*
 * Gathers the sizes, paddings and styles of these menus, in one namespace per menu. A menu's
 * source file can pull in its own namespace with a using directive, as the rubble menu does. Names
 * such as PICTURE and SECTION recur with different meanings, so pulling in two of these namespaces
 * at once makes them ambiguous. Being inline, each value is one object shared by all the files
 * that include it.
 */
#pragma once

#include "game_ui/theme/parts_theme.h"

/// The measurements of the menus that open from a place in the world.
namespace corvane::Theme {

namespace Build {
inline constexpr int COLUMNS = 3;
inline constexpr float CELL_HEIGHT = 472;
inline constexpr float CELL_GAP = 12;
inline constexpr engine::Slot PICTURE = Tall(196);
inline constexpr engine::Slot NAME_LINE = Tall(56);
inline constexpr Insets DESCRIPTION_PADDING = Insets::Sides(8);
inline constexpr engine::Slot REQUIREMENT_LINE = Tall(36);
inline constexpr engine::Slot COST = Wide(140);
inline constexpr float COST_GAP = 4;
inline constexpr float COST_ICON = 48;
inline constexpr Insets BUTTON_FACE{4, 8, 4, 8};
inline const auto NOTICE = Placement::Bottom(108, {12, 0, 12, 16});
} // namespace Build

namespace Upgrade {

inline constexpr float CARD_GAP = 44;
inline constexpr engine::Slot PICTURE = Tall(384);
inline constexpr engine::Slot LEVEL_LINE = Tall(76);
inline constexpr Insets DESCRIPTION_PADDING{12, 0, 12, 20};
inline const auto TAG_PLACE = Placement::Top(44, Insets::All(12));
inline const auto ARROW = Placement::At(Anchor::TOP, {92, 92}, {0, 154});
inline const auto TOP_LEVEL_EMBLEM = Placement::At(Anchor::CENTRE, {260, 260}, {0, -70});
inline const auto TOP_LEVEL_TEXT = Placement::Bottom(132, Insets::All(GAP_XL));
inline constexpr engine::Slot COST_ROW = Tall(144);
inline constexpr PanelLook COST_LOOK{"ui/rounded", WELL, Insets::All(GAP_M), GAP_S};
// The price row of the rubble menu uses this width as well, so a change here moves both.
inline constexpr engine::Slot COST_HEADING = Wide(136);
// Shares its warning colour with HINT below, but builds on the figure style where HINT builds on
// the note style.
inline constexpr engine::TextStyle REQUIREMENT = FIGURE.WithColour(WARNING);
inline constexpr engine::TextStyle HINT = NOTE.WithColour(WARNING);
inline constexpr engine::Slot DEMOLISH = Wide(304);
inline constexpr engine::Slot SECTION = Tall(160);
inline constexpr float BULLET_GAP = 4;
inline constexpr engine::Slot BULLET_HEADING = Wide(136);
inline constexpr float BULLET_ICON = 60;
inline constexpr float BULLET_ARROW = 36;
} // namespace Upgrade

namespace RubbleMenu {
// Sets the height of the top row in the rubble menu; PICTURE then takes 340 of its width and the
// text column grows into the rest.
inline constexpr engine::Slot INTRO = Tall(260);
inline constexpr engine::Slot PICTURE = Wide(340);
// Used for both the price and the digger panel, which keeps them equally tall. It is separate from
// Upgrade::SECTION, though both are 160 now.
inline constexpr engine::Slot SECTION = Tall(160);
inline constexpr float ICON_SIZE = 80;
inline constexpr engine::Slot CONFIRM_BUTTON = Wide(440);
} // namespace RubbleMenu

namespace Crates {
inline constexpr engine::Slot INTRO = Tall(TOUCH_TARGET - GAP_L);
inline constexpr Insets INTRO_PADDING{GAP_L, GAP_M, 0, 0};
inline constexpr float TIER_ICON = 140;
inline constexpr engine::Slot CHOOSE{.size = {168, TOUCH_TARGET}};
inline constexpr CostLook TIER_ENTRIES{3, 3, 60, 48, FIGURE.WithSize(32), PAPER};
inline constexpr float TIER_GAP = 12;
inline constexpr CostLook CONTENTS{2, 2, 72, 52, FIGURE, CARD};
// The empty braces leave the colour at its default value.
inline constexpr PanelLook MENU_LOOK{"ui/panel_paper", {}, {36, 40, 36, 52}, GAP_M};
inline constexpr float MENU_WIDTH = 460;
/// Between the menu and its crate, and what it keeps clear of on the screen.
inline constexpr float MENU_GAP = 8;
// Left, top, right, bottom. The top adds the screen margin, the height of the top bar and 8 more,
// so the menu stays 8 below the bar's outline; the bottom ends level with the top of the bottom
// bar.
inline constexpr Insets MENU_MARGIN{8, SCREEN_MARGIN + TOP_BAR_HEIGHT + 8, 8, BOTTOM_BAR_HEIGHT};
inline constexpr float INFO_ICON = 220;
} // namespace Crates

} // namespace corvane::Theme
