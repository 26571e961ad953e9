#pragma once

#include "core/engine_names.h"
#include "engine/graphics/text_style.h"
#include "engine/ui/placement.h"

/// The look of the interface: dark wood, brass and parchment. Sizes are pixels at 1080 by 1920.
namespace corvane::Theme {

// Text.
inline constexpr Colour INK = Colour::Hex(0x33222B);
inline constexpr Colour SOFT_INK = Colour::Hex(0x674C43);
inline constexpr Colour WARNING = Colour::Hex(0xB0201A);
// Text on dark grounds.
inline constexpr Colour CREAM = Colour::Hex(0xFBF0D5);
inline constexpr Colour MUTED = Colour::Hex(0xD8C3A0);
inline constexpr Colour ALARM = Colour::Hex(0xFF9478);

// Grounds and trim.
inline constexpr Colour BAR = Colour::Hex(0x2B2230);
inline constexpr Colour WALNUT = Colour::Hex(0x46343B);
inline constexpr Colour PAPER = Colour::Hex(0xF6E8C8);
inline constexpr Colour CARD = Colour::Hex(0xFFF7E2);
inline constexpr Colour LACKING = Colour::Hex(0xFBE0D2);
inline constexpr Colour GOLD = Colour::Hex(0xF2B845);
inline constexpr Colour BRASS = Colour::Hex(0xC9963F);
inline constexpr Colour CONFIRM = Colour::Hex(0x3D7A45);
inline constexpr Colour NEUTRAL = Colour::Hex(0x356B78);
inline constexpr Colour DANGER = Colour::Hex(0xB23A2C);
inline constexpr Colour NIGHTFALL = Colour::Hex(0x1D1621);
/// Lies over the world behind a menu.
inline constexpr Colour DIM = NIGHTFALL.WithAlpha(0.42f);

// The type scale. Titles and names are set in the serif, everything else and all digits in the sans.
inline constexpr engine::TextStyle TITLE{engine::Typeface::Title, 60, CREAM};
inline constexpr engine::TextStyle HEADING{engine::Typeface::Title, 48, INK};
inline constexpr engine::TextStyle NAME{engine::Typeface::Title, 36, INK};
inline constexpr engine::TextStyle COUNT{engine::Typeface::BodyBold, 48, INK};
inline constexpr engine::TextStyle FIGURE{engine::Typeface::BodyBold, 40, INK};
inline constexpr engine::TextStyle BODY{engine::Typeface::Body, 36, INK};
inline constexpr engine::TextStyle CAPTION{engine::Typeface::Body, 28, SOFT_INK};

// Spacing.
inline constexpr float GAP_S = 8;
inline constexpr float GAP_M = 16;
inline constexpr float GAP_L = 24;
inline constexpr float GAP_XL = 32;
inline constexpr float SCREEN_MARGIN = 16;
/// The least width and height of anything that is touched.
inline constexpr float TOUCH_TARGET = 120;

namespace Buttons {
/// The room for a button's contents: clear of its outline and its lip.
inline constexpr engine::Insets PADDING{12, 8, 12, 16};
inline constexpr float PRESS_DEPTH = 6;
inline constexpr float ICON_SIZE = 64;
inline constexpr float DISABLED_ICON_OPACITY = 0.45f;
} // namespace Buttons

/// The fill of a meter, which its drawing darkens a little.
inline constexpr Colour METER = Colour::Hex(0x4A9052);
inline constexpr float METER_INSET = 5;
inline constexpr Vec2 TEXT_SHADOW{0, 3};

/// How a box of costs lays out its tiles: as many in a row as it has, within the two limits.
struct CostLook {
    int fewestColumns;
    int mostColumns;
    float rowHeight;
    float iconSize;
    engine::TextStyle text;
    Colour tileColour;
};

namespace Costs {
inline constexpr CostLook ROW{3, 9, 112, 68, COUNT, CARD};
inline constexpr float ICON_GAP = 10;
inline constexpr engine::Insets TILE_PADDING = engine::Insets::Sides(GAP_S);
inline constexpr float TILE_GAP = 12;
} // namespace Costs

namespace Loading {
inline const auto EMBLEM = engine::Placement::At(engine::Anchor::CENTRE, {480, 480}, {0, -220});
inline const auto MOTTO = engine::Placement::At(engine::Anchor::CENTRE, {900, 80}, {0, 100});
inline const auto BAR = engine::Placement::At(engine::Anchor::CENTRE, {560, 36}, {0, 200});
} // namespace Loading

} // namespace corvane::Theme
