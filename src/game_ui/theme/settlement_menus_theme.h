/*
 * Gives the menus for people, jobs, crafting, stores, statistics and overlays their sizes, colours
 * and placements, one namespace to each, so a menu's layout can change here without touching its
 * code. Slots and looks are built from the shared parts and can be used in constant expressions.
 * The placements are plain const and cannot. SKIES takes its length from its ten entries, so
 * nothing here checks it against the number of roles.
 */
#pragma once

#include "game_ui/theme/parts_theme.h"

#include <array>

/// The measurements of the menus that open from the bottom bar.
namespace corvane::Theme {

namespace People {
inline constexpr engine::Slot HEADER = Tall(96);
inline constexpr float HEADER_GAP = 40;
inline constexpr Insets POPULATION_PADDING{8, 0, 0, 4};
inline constexpr engine::Slot UNASSIGNED = Wide(328);
inline constexpr PanelLook UNASSIGNED_LOOK{"ui/rounded", WELL, Insets::Sides(16), 12};
inline constexpr float UNASSIGNED_ICON = 56;
// A frame 1056 wide with the 36 of Panels::PAPER on both sides leaves 984. Three cards and two
// gaps of 12 then come to 320 a card.
inline constexpr int COLUMNS = 3;
inline constexpr float CARD_HEIGHT = 348;
inline constexpr float CARD_GAP = 12;
inline constexpr engine::Slot PICTURE = Tall(152);
inline const auto INFO = Placement::At(Anchor::TOP_RIGHT, Vec2(TOUCH_TARGET), {8, -8});
// Takes 36 off the width and the height, so the face is smaller than the touch target that INFO
// places.
inline constexpr Insets INFO_FACE{36, 0, 0, 36};
inline constexpr float INFO_ICON = 56;
} // namespace People

namespace Jobs {
inline constexpr engine::Slot HEADER = Tall(384);
inline constexpr engine::Slot PICTURE = Wide(452);
inline constexpr engine::Slot NEEDS = Tall(132);
inline constexpr float NEED_ICON = 96;
inline constexpr float MUG_SHOT = 112;
/// Behind each role's picture, in the order of Role.
inline constexpr std::array SKIES = {
    Colour::Hex(0xC9DDE4), Portraits::MEADOW,  Colour::Hex(0xF5CDB0), Colour::Hex(0xD9D4CB), Colour::Hex(0xCBE0B8),
    Colour::Hex(0xE3CDE2), Portraits::SUNRISE, Portraits::SUNRISE,    Portraits::DUSK,       Colour::Hex(0xF3C6B9)};
} // namespace Jobs

namespace Craft {
inline constexpr engine::Slot CELL = Tall(148);
inline constexpr float CELL_GAP = 12;
// A cell 148 high less 12 and 16 keeps 120 for its contents, enough for the 112 of PRODUCT.
inline constexpr PanelLook CELL_LOOK{"ui/card", {}, {24, 12, 12, 16}, GAP_S};
inline constexpr float COST_ICON = 64;
inline constexpr engine::Slot COST = Wide(72);
inline constexpr float ARROW = 52;
inline constexpr engine::Slot PRODUCT{.size = {112, 112}};
inline constexpr Insets PRODUCT_PADDING = Insets::All(10);
inline const auto YIELD = Placement::Bottom(32, {0, 0, 8, 2});
inline constexpr engine::Slot STOCK = Wide(128);
inline constexpr engine::Slot BUTTON = Wide(176);
// 312 is 8 more than STOCK and BUTTON together (128 + 176 = 304), and the insets repeat the 12, 12
// and 16 of CELL_LOOK. Change them together.
inline const auto NOTICE = Placement::Right(312, {0, 12, 12, 16});
} // namespace Craft

namespace Stores {
inline constexpr engine::Slot SECTION = Tall(84);
inline constexpr float SECTION_GAP = 12;
inline constexpr Insets LIST_PADDING{24, 0, 24, 12};
inline constexpr engine::Slot NAME_WIDTH = Wide(288);
inline constexpr float ICON_SIZE = 76;
inline constexpr engine::Slot METER = Tall(32);
inline constexpr engine::TextStyle AMOUNT = FIGURE.WithSize(36);
inline constexpr engine::Slot OUTLOOK = Tall(92);
inline constexpr float CENSUS_ICON = 56;
inline constexpr engine::Slot CENSUS = Tall(88);
inline constexpr Colour FOOD = Colour::Hex(0xE9A93C);
inline constexpr Colour MATERIAL = Colour::Hex(0x4E9A57);
inline constexpr Colour AMMUNITION = Colour::Hex(0x5A9AAA);
inline constexpr Colour HUNGER = Colour::Hex(0xD04634);
inline constexpr Colour BIRTH = Colour::Hex(0xE58FA0);
} // namespace Stores

namespace Statistics {
inline constexpr float ROW_GAP = 4;
inline constexpr engine::Slot ROW = Tall(88);
inline constexpr PanelLook EVEN_ROW{"ui/rounded", CARD, {16, 0, 28, 0}, GAP_M};
// Fully transparent, but with the padding and gap of EVEN_ROW, so the columns line up from row to
// row.
inline constexpr PanelLook ODD_ROW{"ui/rounded", CARD.WithAlpha(0), {16, 0, 28, 0}, GAP_M};
inline constexpr float ICON_SIZE = 64;
inline constexpr engine::Slot RESTART = Wide(360);
} // namespace Statistics

namespace Overlays {
inline constexpr Insets MESSAGE_PADDING = Insets::Sides(GAP_L, GAP_M);
inline constexpr engine::TextStyle MESSAGE = BODY.WithSize(40);
inline constexpr engine::Slot SCENE = Tall(360);
inline constexpr engine::Slot FOUND_PICTURE = Tall(600);
inline constexpr PanelLook FOUND_MOUNT{"ui/rounded", BAR, Insets::All(GAP_XL), GAP_L};
inline const auto BLOCKER_NOTICE = Placement::Fill();
inline constexpr engine::TextStyle BLOCKER_TEXT = MESSAGE.WithColour(CREAM);
} // namespace Overlays

} // namespace corvane::Theme
