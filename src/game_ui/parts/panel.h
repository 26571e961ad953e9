#pragma once

#include "game_ui/parts/widgets.h"

namespace corvane {

/// A card, a hollow, a tag or a sheet of parchment: a background with a row or a column inside it, as large as that
/// asks to be.
class Panel : public Image {
public:
    explicit Panel(const Theme::PanelLook& look, Stack::Direction direction = Stack::Direction::Row);

    Stack& Contents() { return contents; }
    Vec2 PreferredSize(float width) const override { return contents.PreferredSize(width); }

private:
    Stack& contents;
};

} // namespace corvane
