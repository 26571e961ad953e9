#pragma once

#include "core/kit/theme.h"
#include "engine/ui/widget.h"

/// The measurements of the parts that every menu is made from.
namespace corvane::Theme {

using engine::Insets;
using engine::Placement;
namespace Anchor = engine::Anchor;

/// A slot of a column, of a row, and of either.
constexpr engine::Slot Tall(float height)
{
    return {.size = {0, height}};
}

constexpr engine::Slot Wide(float width)
{
    return {.size = {width, 0}};
}

inline constexpr engine::Slot GROW{.grow = 1};

inline constexpr Colour WELL = Colour::Hex(0xEBD6AC);
inline constexpr Colour SCROLL_BAR = SOFT_INK.WithAlpha(0.55f);
inline constexpr engine::TextStyle PROSE = BODY.WithColour(SOFT_INK);
inline constexpr engine::TextStyle NOTE = CAPTION.WithSize(32);
inline constexpr engine::TextStyle TAG{engine::Typeface::BodyBold, 28, INK};
/// What a building or a recipe waits for.
inline constexpr engine::TextStyle REQUIREMENT = TAG.WithColour(SOFT_INK);

inline constexpr float TOP_BAR_HEIGHT = 184;
inline constexpr float BOTTOM_BAR_HEIGHT = 164;
inline constexpr float BUTTON_HEIGHT = 132;
inline constexpr float METER_HEIGHT = 38;

/// A nine-slice with room inside it.
struct PanelLook {
    const char* sprite;
    Colour colour;
    Insets padding;
    float gap = 0;
};

namespace Panels {
inline constexpr PanelLook PAPER{"ui/panel_paper", {}, {36, 96, 36, 60}, GAP_L};
/// A card whose picture reaches its edges.
inline constexpr PanelLook PICTURE_CARD{"ui/card", {}, {8, 8, 8, 12}};
inline constexpr PanelLook TEXT_CARD{"ui/card", {}, {28, 20, 28, 24}, GAP_M};
/// A hollow in the parchment.
inline constexpr PanelLook HOLLOW{"ui/rounded", WELL, Insets::Sides(24, 16), GAP_M};
inline constexpr PanelLook PALE_TAG{"ui/pill", CARD, Insets::Sides(20)};
inline constexpr PanelLook GOLD_TAG{"ui/pill", GOLD, Insets::Sides(20)};
} // namespace Panels

namespace Frame {
inline constexpr float WIDTH = 1056;
inline constexpr float FOOT = BOTTOM_BAR_HEIGHT + 8;
/// Leaves a strip of the world in view under the top bar.
inline constexpr float HEAD = 404;
inline const auto SHEET = Placement::At(Anchor::BOTTOM, {WIDTH, 0}, {0, -FOOT});
inline const Placement TALL_SHEET{Anchor::TOP, Anchor::BOTTOM, {-WIDTH / 2, HEAD}, {WIDTH / 2, -FOOT}};
inline const auto DIALOG = Placement::At(Anchor::CENTRE, {900, 0});
inline const auto RIBBON = Placement::At(Anchor::TOP, {536, 112}, {0, -40});
inline const auto TITLE_PLACE = Placement::Fill({100, 8, 100, 24});
inline const auto CLOSE = Placement::At(Anchor::TOP_RIGHT, Vec2(TOUCH_TARGET), {-8, -42});
inline constexpr Insets CLOSE_FACE = Insets::All(8);
inline constexpr float CLOSE_ICON = 56;
inline constexpr float SCROLL_BAR_ROOM = 14;
inline const auto LIST = Placement::Fill({0, 0, -SCROLL_BAR_ROOM, 0});
/// A menu rises so far as it opens, in so many real seconds.
inline constexpr float RISE = 28;
inline constexpr float RISE_SECONDS = 0.16f;
} // namespace Frame

namespace Steppers {
inline constexpr Insets FACE = Insets::All(8);
inline constexpr float ICON_SIZE = 56;
inline constexpr float WIDTH = 360;
inline constexpr float FIGURE_SIZE = 120;
} // namespace Steppers

namespace Portraits {
inline constexpr Colour MEADOW = Colour::Hex(0xDAE3A6);
inline constexpr Colour SUNRISE = Colour::Hex(0xF6D9A0);
inline constexpr Colour DUSK = Colour::Hex(0xCBD0EA);
/// Where the subject stands on each backdrop.
inline const Placement WIDE_STAGE{{0.16f, 0.08f}, {0.84f, 0.98f}};
inline const Placement TALL_STAGE{{0.12f, 0.16f}, {0.92f, 0.95f}};
inline const Placement MIDDLE_STAGE{{0.27f, 0.1f}, {0.77f, 0.95f}};
inline const Placement LEFT_STAGE{{0.06f, 0.5f}, {0.26f, 0.95f}};
inline const Placement RIGHT_STAGE{{0.76f, 0.5f}, {0.96f, 0.95f}};
} // namespace Portraits

namespace Blockers {
inline constexpr Colour SHADE = Colour::Hex(0x66422F, 0.42f);
inline constexpr PanelLook NOTICE{"ui/rounded", BAR, Insets::Sides(20, 8), 12};
inline constexpr float LOCK_SIZE = 52;
inline constexpr engine::TextStyle TEXT = TAG.WithColour(CREAM);
} // namespace Blockers

} // namespace corvane::Theme
