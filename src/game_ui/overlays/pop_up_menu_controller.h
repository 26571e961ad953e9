#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"

namespace corvane {

/// Asks before something is destroyed. It needs no manager and never closes itself: the scene binds the cancel
/// button, and the confirmed action closes it where that is needed.
class PopUpMenuController : public Singleton<PopUpMenuController, MenuFrame> {
public:
    PopUpMenuController();

    void SetMessageText(std::string newText) { messageLabel->SetText(std::move(newText)); }
    /// Replaces the action set before.
    void SetButtonAction(Action newMethod) { confirmButton->SetOnPress(std::move(newMethod), true); }

    Button* cancelButton = nullptr;
    Button* confirmButton = nullptr;

private:
    Label* messageLabel = nullptr;
};

} // namespace corvane
