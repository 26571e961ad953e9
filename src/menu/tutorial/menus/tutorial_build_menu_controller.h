#pragma once

#include "core/singleton.h"
#include "game_ui/build/build_menu_view.h"

namespace corvane {

/// The build menu of a main base at level 1, in which only the workshop can be built.
class TutorialBuildMenuController : public Singleton<TutorialBuildMenuController, BuildMenuView> {
public:
    TutorialBuildMenuController();

    Button* workshopButton = nullptr;
};

} // namespace corvane
