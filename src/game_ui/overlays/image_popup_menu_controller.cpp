/*
 * Builds a dialog with a picture above its caption, both empty until the two setters fill them.
 * The setters are independent, so a new popup needs both calls, or it keeps the old picture or
 * text.
 */
#include "game_ui/overlays/image_popup_menu_controller.h"

#include "game_ui/theme/settlement_menus_theme.h"

namespace corvane {

ImagePopupMenuController::ImagePopupMenuController() : Singleton(Text("imagePopup.title"), Shape::Dialog)
{
    using namespace Theme::Overlays;
    Stack& mount = Body().Append<Panel>("", {}, FOUND_MOUNT, Stack::Direction::Column).Contents();
    image = &mount.Append<Image>("", FOUND_PICTURE);
    caption = &AppendParagraph(mount, "caption", {}, "", MESSAGE, Align::Centre);
}

void ImagePopupMenuController::SetSprite(Sprite sprite, Vec2 pivot)
{
    image->sprite = sprite;
    // The widget's pivot counts from the top, so the height is turned over: (0.5, 0) becomes (0.5,
    // 1), the middle of the lower edge.
    image->pivot = {pivot.x, 1 - pivot.y};
}

void ImagePopupMenuController::SetMessageText(std::string newText, Colour colour)
{
    caption->SetText(std::move(newText));
    caption->style.colour = colour;
}

} // namespace corvane
