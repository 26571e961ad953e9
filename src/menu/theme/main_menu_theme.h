#pragma once

#include "game_ui/theme/parts_theme.h"

/// The measurements of the main menu. It stands on the foot of the screen; a taller screen shows more sky.
namespace corvane::Theme {

namespace Title {
/// The name rises by a part of whatever height the screen has to spare.
inline constexpr Vec2 LOGO_ANCHOR{0.5f, 0.4f};
inline const Placement LOGO{LOGO_ANCHOR, LOGO_ANCHOR, {-470, -686}, {470, -426}};
inline const auto MOTTO = Placement::Bottom(56, {0, 0, 0, -52});
inline constexpr engine::TextStyle MOTTO_TEXT = BODY.WithSize(38).WithColour(CREAM);
/// News of the player's own files, under the motto.
inline const Placement NOTICES{LOGO_ANCHOR, LOGO_ANCHOR, {-540, -340}, {540, 0}};

inline const auto SLOTS = Placement::At(Anchor::BOTTOM, {1008, 544}, {0, -144});
inline constexpr engine::Slot SLOT = Tall(188);
/// The panels' shadows overlap.
inline constexpr float SLOT_GAP = -10;

inline const auto SETTINGS_BUTTON = Placement::At(Anchor::BOTTOM, Vec2(128), {-72, -14});
inline const auto LINKS_BUTTON = Placement::At(Anchor::BOTTOM, Vec2(128), {72, -14});
inline const auto VERSION = Placement::At(Anchor::BOTTOM, {320, 128}, {-332, -14});
inline const auto BUILD = Placement::At(Anchor::BOTTOM, {320, 128}, {332, -14});
inline constexpr engine::TextStyle STAMP = CAPTION.WithColour(MUTED);
} // namespace Title

namespace Slots {
inline constexpr PanelLook LOOK{"ui/panel_paper", {}, {42, 22, 42, 40}, GAP_M};
inline constexpr engine::Slot PICTURE{.size = {136, 108}};
inline constexpr Insets PICTURE_PADDING = Insets::All(4);
inline constexpr Colour MEADOW = Colour::Hex(0xC9D98A);
inline constexpr Insets WORDS_PADDING{8, 0, 0, 0};
inline constexpr engine::Slot TITLE_LINE = Tall(60);
inline constexpr engine::Slot DETAIL_LINE = Tall(44);
/// A damaged slot that can be brought back says so in three lines.
inline constexpr engine::Slot COMPACT_TITLE_LINE = Tall(50);
inline constexpr engine::Slot COMPACT_DETAIL_LINE = Tall(38);
inline constexpr float DETAIL_GAP = 36;
inline constexpr float ICON_SIZE = 44;
inline constexpr engine::Slot INFO_BUTTON{.size = Vec2(TOUCH_TARGET)};
inline constexpr engine::Slot PLAY_BUTTON{.size = {232, TOUCH_TARGET}};
inline constexpr Insets PLAY_FACE = Insets::Sides(0, 4);
} // namespace Slots

namespace SaveInfo {
inline constexpr engine::Slot NAME_LINE = Tall(72);
inline constexpr engine::TextStyle NAME_TEXT = TITLE.WithColour(INK);
inline constexpr engine::Slot FACT = Tall(56);
inline constexpr float ICON_SIZE = 56;
} // namespace SaveInfo

namespace Settings {
inline constexpr engine::Slot ROW = Tall(TOUCH_TARGET);
inline constexpr engine::Slot CAPTION_COLUMN = Wide(300);
inline constexpr Insets ROW_PADDING = Insets::Sides(24);
inline constexpr PanelLook VOLUMES{"ui/rounded", WELL, {0, 8, 16, 8}};
inline constexpr Vec2 KNOB{72, 76};
inline const auto DROP_DOWN_MARK = Placement::At(Anchor::RIGHT, Vec2(40), {-28, -4});
/// The list opens upwards, over the volumes.
inline const auto DROP_DOWN_LIST = Placement::Top(2 * TOUCH_TARGET + 28, {-8, -2 * TOUCH_TARGET - 32, -8, 0});
inline constexpr PanelLook DROP_DOWN_LOOK{"ui/rounded", BAR, Insets::All(10), GAP_S};
/// Reaches every edge of the screen.
inline const auto DROP_DOWN_SURROUNDINGS = Placement::Fill(Insets::All(-2400));
} // namespace Settings

namespace Links {
inline constexpr engine::Slot ROW = Tall(176);
inline constexpr engine::Slot BUTTON = Wide(228);
inline constexpr int PER_ROW = 4;
inline constexpr float ICON_SIZE = 88;
} // namespace Links

} // namespace corvane::Theme
