#pragma once

#include "game_ui/theme/parts_theme.h"

/// The measurements of what is always on the game screen.
namespace corvane::Theme {

namespace TopBar {
/// The drawing has a margin of 4 around its outline.
inline const auto PLACE = Placement::Top(TOP_BAR_HEIGHT + 8, Insets::All(SCREEN_MARGIN - 4));
inline const auto DIAL = Placement::At(Anchor::LEFT, {144, 144}, {20, 0});
inline const auto DIAL_ICON = Placement::At(Anchor::CENTRE, {80, 80});
inline constexpr Colour DAY_SKY = NEUTRAL;
inline constexpr Colour NIGHT_SKY = Colour::Hex(0x2F3570);
inline constexpr Colour MOONLIGHT = Colour::Hex(0xBCC8F5);
inline const auto UPPER_ROW = Placement::Top(72, {176, 22, 28, 0});
inline const auto RULE = Placement::Top(2, {180, 99, 36, 0});
inline constexpr Colour RULE_COLOUR = Colour::Hex(0x55445A);
inline const auto LOWER_ROW = Placement::Top(64, {180, 109, 20, 0});
inline constexpr engine::Slot PLAQUE = Wide(300);
inline constexpr Insets PLAQUE_PADDING{18, 4, 18, 8};
inline constexpr engine::Slot SPEED{.size = {80, 52}};
inline constexpr engine::TextStyle SPEED_TEXT = FIGURE.WithSize(36);
inline constexpr engine::TextStyle AMOUNT = FIGURE.WithColour(CREAM);
inline constexpr float ICON_SIZE = 50;
inline constexpr float BULLETS_ICON_WIDTH = 76;
inline constexpr float ICON_GAP = 4;
/// Amounts share their row by their lengths. Shorter ones than this count as this long, so that the row keeps still.
inline constexpr std::size_t FEWEST_DIGITS = 3;
inline constexpr std::size_t FEWEST_FOOD_DIGITS = 4;
inline constexpr std::size_t FEWEST_BULLET_DIGITS = 7;
} // namespace TopBar

namespace BottomBar {
inline const auto PLACE = Placement::Bottom(BOTTOM_BAR_HEIGHT);
inline const auto ROW = Placement::Fill({12, 20, 12, 8});
inline constexpr float GAP = 8;
inline constexpr engine::TextStyle TEXT = CAPTION;
inline constexpr float ICON_SIZE = 68;
/// The button of the open menu stands taller than the rest.
inline const auto SELECTED = Placement::Fill({0, -16, 0, 0});
} // namespace BottomBar

namespace SidePanel {
inline constexpr Vec2 SIZE{172, 316};
inline const auto PLACE = Placement::At(Anchor::BOTTOM_RIGHT, SIZE, {0, -BOTTOM_BAR_HEIGHT});
/// Only its top left corner is in view.
inline const auto BACKING = Placement::Fill({-4, -4, -48, -48});
inline const auto HALT_FIRE = Placement::At(Anchor::TOP_RIGHT, {128, 128}, {-16, 26});
inline const auto FAST_FORWARD = Placement::At(Anchor::TOP_RIGHT, {128, 128}, {-16, 170});
inline constexpr float ICON_SIZE = 80;
/// From its place to below the edge of the screen.
inline constexpr Vec2 HIDDEN_OFFSET{0, SIZE.y + BOTTOM_BAR_HEIGHT + 8};
inline constexpr float SLIDE_SECONDS = 0.5f;
} // namespace SidePanel

namespace Notices {
inline constexpr float HEIGHT = 68;
inline constexpr float TOP_SPACING = SCREEN_MARGIN + TOP_BAR_HEIGHT + 12;
inline const auto PLACE = Placement::Top(HEIGHT, Insets::Sides(GAP_XL));
inline constexpr engine::Slot PILL = Tall(60);
inline constexpr PanelLook LOOK{"ui/pill", BAR.WithAlpha(0.92f), Insets::Sides(32)};
inline constexpr engine::TextStyle TEXT = NOTE.WithColour(CREAM);
inline const auto URGENT_PLACE = Placement::Bottom(HEIGHT, {GAP_XL, 0, GAP_XL, BOTTOM_BAR_HEIGHT + GAP_M});
inline constexpr PanelLook URGENT_LOOK{"ui/pill", DANGER, Insets::Sides(32)};
} // namespace Notices

} // namespace corvane::Theme
