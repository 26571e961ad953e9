#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"

namespace corvane {

class Blocker;

/// Tells how the run ended. After a breach it can be continued; after starvation it cannot.
class GameOverMenuController : public Singleton<GameOverMenuController, MenuFrame> {
public:
    GameOverMenuController();

    void SetContinueBlockerActive(bool isActive);
    void Continue();
    /// Does not ask first. The menu stays if the run cannot be restarted.
    void OnRestartButtonPressed();

    /// The scene binds it.
    Button* menuButton = nullptr;

private:
    void OnEnable() override;
    void BuildContinueButton();

    Label* reasonLabel = nullptr;
    Label* continueHint = nullptr;
    Button* continueButton = nullptr;
    Blocker* continueBlockerPanel = nullptr;
};

} // namespace corvane
