#pragma once

#include "core/kit/button.h"
#include "core/text/localisation_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/stack.h"
#include "game_ui/theme/parts_theme.h"

/// Short ways to add the commonest widgets to a row or a column.
namespace corvane {

using engine::Align;
using engine::Image;
using engine::Label;
using engine::Stack;
using engine::Widget;

Stack& AppendRow(Widget& parent, engine::Slot room, float gap = Theme::GAP_M, Align align = Align::Start);
Stack& AppendColumn(Widget& parent, engine::Slot room, float gap = 0, Align align = Align::Start);
Image& AppendIcon(Widget& parent, Sprite sprite, float size);
/// A label that breaks its lines.
Label& AppendParagraph(Widget& parent, std::string name, engine::Slot room, std::string text, engine::TextStyle style,
                       Align align = Align::Start);
Button& AppendButton(Widget& parent, std::string name, engine::Slot room, ButtonStyle style, std::string text);

/// A widget's name, for playtest scripts: "WoodStore" and "Cell" give "woodStoreCell".
std::string FieldName(std::string_view subject, std::string_view suffix);

/// A bare "i" in a ring.
Button::Options InfoButtonOptions();
/// A red cross.
Button::Options CloseButtonOptions();

} // namespace corvane
