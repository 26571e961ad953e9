/*
 * Draws the background from a look and passes the look's gap and padding on to the stack inside.
 */
#include "game_ui/parts/panel.h"

namespace corvane {

Panel::Panel(const Theme::PanelLook& look, Stack::Direction direction)
    : Image(Sprite::Named(look.sprite)), contents(Add<Stack>(direction, look.gap))
{
    colour = look.colour;
    contents.padding = look.padding;
}

} // namespace corvane
