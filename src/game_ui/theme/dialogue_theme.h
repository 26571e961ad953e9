#pragma once

#include "game_ui/theme/parts_theme.h"

/// The measurements of the dialogue box and the naming view.
namespace corvane::Theme {

namespace Dialogue {
inline constexpr PanelLook LOOK{"ui/panel_paper", {}, {36, 24, 44, 40}, GAP_L};
inline constexpr float PORTRAIT_SIZE = 144;
inline constexpr engine::TextStyle TEXT = BODY.WithSize(40);
} // namespace Dialogue

namespace Naming {
inline constexpr float EMBLEM_SIZE = 160;
inline constexpr engine::Slot FIELD = Tall(132);
inline constexpr engine::TextStyle FIELD_TEXT = TITLE.WithColour(INK);
inline constexpr Colour PLACEHOLDER = SOFT_INK.WithAlpha(0.45f);
} // namespace Naming

} // namespace corvane::Theme
