/*
 * Shorthands that append a stack, picture, label or button to a parent and return a reference to
 * the new widget, so that the caller can go on filling or adjusting it in place. The rest builds
 * what such calls take: a widget's name from two parts, and ready options for the info and close
 * buttons.
 */
#include "game_ui/parts/widgets.h"

namespace corvane {

Stack& AppendRow(Widget& parent, engine::Slot room, float gap, Align align)
{
    return parent.Append<Stack>("", room, Stack::Direction::Row, gap, align);
}

Stack& AppendColumn(Widget& parent, engine::Slot room, float gap, Align align)
{
    return parent.Append<Stack>("", room, Stack::Direction::Column, gap, align);
}

Image& AppendIcon(Widget& parent, Sprite sprite, float size)
{
    return parent.Append<Image>("", {.size = Vec2(size)}, sprite);
}

Label& AppendParagraph(Widget& parent, std::string name, engine::Slot room, std::string text, engine::TextStyle style,
                       Align align)
{
    Label& paragraph = parent.Append<Label>(std::move(name), room, std::move(text), style, align);
    paragraph.wraps = true;
    return paragraph;
}

Button& AppendButton(Widget& parent, std::string name, engine::Slot room, ButtonStyle style, std::string text)
{
    return parent.Append<Button>(std::move(name), room, Button::Options{.style = style, .text = std::move(text)});
}

std::string FieldName(std::string_view subject, std::string_view suffix)
{
    std::string name = fmt::format("{}{}", subject, suffix);
    // Only the first character is lowered, so capitals further in stay as they are. There has to
    // be a first character: subject and suffix must not both be empty.
    name.front() = static_cast<char>(std::tolower(name.front()));
    return name;
}

Button::Options InfoButtonOptions()
{
    return {.style = ButtonStyle::Bare, .icon = Sprite::Named("icons/info"), .tintsIcon = true};
}

Button::Options CloseButtonOptions()
{
    return {.style = ButtonStyle::Danger,
            .icon = Sprite::Named("icons/close"),
            .iconSize = Theme::Frame::CLOSE_ICON,
            .tintsIcon = true,
            .faceInset = Theme::Frame::CLOSE_FACE};
}

} // namespace corvane
