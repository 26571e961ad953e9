#pragma once

#include "game_ui/theme/parts_theme.h"

/// The measurements of what only the tutorial shows.
namespace corvane::Theme::Tutorial {

inline constexpr Vec2 DIALOGUE_SIZE{Frame::WIDTH + 8, 256};
/// Clear of the arrows that point at the bottom bar.
inline const auto DIALOGUE_BOX = Placement::At(Anchor::BOTTOM, DIALOGUE_SIZE, {0, -BOTTOM_BAR_HEIGHT - 120});
/// The highest that the top of the box goes while it clears the top bar.
inline constexpr float UNDER_TOP_BAR = TOP_BAR_HEIGHT + 24;
/// As wide as the screen, like the bar that it hides.
inline const auto OVER_TOP_BAR = Placement::Top(DIALOGUE_SIZE.y, Insets::Sides(8, 4));
/// A menu that reaches no higher leaves room for the box between its ribbon and the top bar.
inline constexpr float TALL_SHEET_HEAD = 512;
inline const auto SKIP_BUTTON = Placement::At(Anchor::TOP_RIGHT, {232, TOUCH_TARGET}, {-SCREEN_MARGIN, SCREEN_MARGIN});

/// An arrow turns about its tip, which is the centre of this box.
inline constexpr Vec2 ARROW_BOX{96, 240};
inline const auto ARROW_PICTURE = Placement::Top(120);
inline constexpr float ARROW_BOB = 16;
inline constexpr float ARROW_BOBS_PER_SECOND = 1.1f;
/// How far the tip reaches into the button.
inline constexpr float ARROW_REACH = 20;

} // namespace corvane::Theme::Tutorial
