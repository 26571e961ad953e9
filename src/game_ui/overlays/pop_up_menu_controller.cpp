/*
 * Lays out a question above a cancel and a confirm button. The message starts empty and neither
 * button has an action yet, so both must be set before the dialog is of use.
 */
#include "game_ui/overlays/pop_up_menu_controller.h"

#include "game_ui/theme/settlement_menus_theme.h"

namespace corvane {

PopUpMenuController::PopUpMenuController() : Singleton(Text("popup.title"), Shape::Dialog)
{
    GetCloseButton().SetActive(false);
    // The message has a column of its own, so that its padding does not move the buttons.
    Stack& message = AppendColumn(Body(), {});
    message.padding = Theme::Overlays::MESSAGE_PADDING;
    messageLabel = &AppendParagraph(message, "messageLabel", {}, "", Theme::Overlays::MESSAGE, Align::Centre);

    Stack& buttons = AppendRow(Body(), Theme::Tall(Theme::BUTTON_HEIGHT), Theme::GAP_L);
    cancelButton = &AppendButton(buttons, "cancelButton", Theme::GROW, ButtonStyle::Neutral, Text("popup.cancel"));
    confirmButton = &AppendButton(buttons, "confirmButton", Theme::GROW, ButtonStyle::Danger, Text("popup.confirm"));
}

} // namespace corvane
