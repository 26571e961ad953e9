#pragma once

#include "game_ui/theme/parts_theme.h"

/// The measurements of what only the tutorial shows.
namespace corvane::Theme::Tutorial {

inline constexpr Vec2 DIALOGUE_SIZE{Frame::WIDTH + 8, 256};
/// Clear of the arrows that point at the bottom bar.
inline const auto DIALOGUE_BOX = Placement::At(Anchor::BOTTOM, DIALOGUE_SIZE, {0, -BOTTOM_BAR_HEIGHT - 120});
/// Where the build and craft sheets begin: low enough that the box raised over the job card clears the craft
/// sheet's ribbon, as it stands while the knife is made.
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
