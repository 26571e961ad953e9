#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"

namespace corvane {

/// A picture and its caption on a dark mount.
class ImagePopupMenuController : public Singleton<ImagePopupMenuController, MenuFrame> {
public:
    ImagePopupMenuController();

    /// The picture keeps its shape. `pivot` counts from the bottom left, so (0.5, 0) stands it on its caption.
    void SetSprite(Sprite sprite, Vec2 pivot);
    void SetMessageText(std::string newText, Colour colour);

private:
    Image* image = nullptr;
    Label* caption = nullptr;
};

} // namespace corvane
