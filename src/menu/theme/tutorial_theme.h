#pragma once

#include "game_ui/theme/parts_theme.h"

/// The measurements of what only the tutorial shows.
namespace corvane::Theme::Tutorial {

inline constexpr Vec2 DIALOGUE_SIZE{Frame::WIDTH + 8, 256};
/// Clear of the arrows that point at the bottom bar.
inline const auto DIALOGUE_BOX = Placement::At(Anchor::BOTTOM, DIALOGUE_SIZE, {0, -BOTTOM_BAR_HEIGHT - 120});
inline const auto SKIP_BUTTON = Placement::At(Anchor::TOP_RIGHT, {232, TOUCH_TARGET}, {-SCREEN_MARGIN, SCREEN_MARGIN});
/// The top of the room that the box moves in, so that raised it never covers the skip button or the top bar.
inline constexpr float UNDER_SKIP_BUTTON = SCREEN_MARGIN + TOUCH_TARGET + GAP_M;
inline constexpr float UNDER_TOP_BAR = SCREEN_MARGIN + TOP_BAR_HEIGHT + GAP_L;
/// Where the build and craft sheets begin: low enough that the box raised over the job card clears the craft
/// sheet's ribbon, as it stands while the knife is made, and that the box raised over the craft sheet hides the
/// people menu's ribbon and population together when it stands over that menu instead.
inline constexpr float TALL_SHEET_HEAD = 792;

/// An arrow turns about its tip, which is the centre of this box.
inline constexpr Vec2 ARROW_BOX{96, 240};
inline const auto ARROW_PICTURE = Placement::Top(120);
inline constexpr float ARROW_BOB = 16;
inline constexpr float ARROW_BOBS_PER_SECOND = 1.1f;
/// How far the tip reaches into the button.
inline constexpr float ARROW_REACH = 20;

} // namespace corvane::Theme::Tutorial
