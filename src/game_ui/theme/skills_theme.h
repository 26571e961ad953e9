#pragma once

#include "game_ui/theme/parts_theme.h"

/// The measurements of the skill tree and of the panel that describes a skill.
namespace corvane::Theme::Skills {

inline constexpr engine::Slot HEADER = Tall(88);
inline constexpr float POINTS_ICON = 56;
inline constexpr float BRANCH_GAP = 12;
/// From the middle of one button to the middle of the next.
inline constexpr Vec2 PITCH{252, 172};
inline constexpr Vec2 BUTTON_SIZE{140, 132};
/// The middle of a branch's first button.
inline constexpr Vec2 FIRST_CENTRE{90, 66};
inline constexpr float BUTTON_ICON = 88;
inline const auto PRICE = Placement::At(Anchor::BOTTOM, {104, 40}, {0, 24});
inline constexpr PanelLook PRICE_LOOK{"ui/pill", BAR, Insets::Sides(12), 2};
inline constexpr Colour LOCKED_PRICE = SOFT_INK;
inline constexpr float PRICE_ICON = 28;
inline constexpr engine::TextStyle PRICE_TEXT = TAG.WithColour(CREAM);
inline const auto TICK = Placement::At(Anchor::TOP_RIGHT, {48, 48}, {14, -10});
/// How far a track's drawing reaches beyond its middle line.
inline constexpr float TRACK_REACH = 8;
inline constexpr Colour TRACK = Colour::Hex(0xD9C9AA);
inline constexpr Colour LIT_TRACK = GOLD;
inline constexpr Vec2 ENTER_SCALE{1.2f, 1.2f};
inline constexpr float ENTER_SECONDS = 0.25f;

inline constexpr engine::Slot INFO_HEADER = Tall(176);
inline constexpr engine::Slot INFO_TILE = Wide(176);
inline constexpr Insets INFO_ICON_PADDING{24, 20, 24, 32};
inline constexpr engine::Slot UNLOCK = Wide(320);
inline constexpr Colour TEXT_SHADOW_COLOUR = CARD;

} // namespace corvane::Theme::Skills
