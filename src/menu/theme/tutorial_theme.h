#pragma once

#include "game_ui/theme/parts_theme.h"

/// The measurements of what only the tutorial shows.
namespace corvane::Theme::Tutorial {

/// Clear of the arrows that point at the bottom bar.
inline const auto DIALOGUE_BOX = Placement::At(Anchor::BOTTOM, {1032, 256}, {0, -BOTTOM_BAR_HEIGHT - 120});
inline const auto SKIP_BUTTON = Placement::At(Anchor::TOP_RIGHT, {232, TOUCH_TARGET}, {-SCREEN_MARGIN, SCREEN_MARGIN});

/// An arrow turns about its tip, which is the centre of this box.
inline constexpr Vec2 ARROW_BOX{96, 240};
inline const auto ARROW_PICTURE = Placement::Top(120);
inline constexpr float ARROW_BOB = 16;
inline constexpr float ARROW_BOBS_PER_SECOND = 1.1f;
/// How far the tip reaches into the button.
inline constexpr float ARROW_REACH = 20;
inline constexpr float WORLD_ARROW_SCALE = 0.42f;

} // namespace corvane::Theme::Tutorial
