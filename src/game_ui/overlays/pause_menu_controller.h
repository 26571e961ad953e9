#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"

namespace corvane {

/// What covers the screen while the run is paused. The scene binds its buttons.
class PauseMenuController : public Singleton<PauseMenuController, MenuFrame> {
public:
    PauseMenuController();

    Button* resumeButton = nullptr;
    Button* menuButton = nullptr;
};

} // namespace corvane
