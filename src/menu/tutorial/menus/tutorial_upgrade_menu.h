#pragma once

#include "core/singleton.h"
#include "game_ui/upgrade/upgrade_menu_view.h"

namespace corvane {

/// The upgrade menu for a building that does not exist.
class TutorialUpgradeMenu : public Singleton<TutorialUpgradeMenu, UpgradeMenuView> {
public:
    void SetBuildingInFocus(const BuildingTemplate& building, int level) { ShowLevel(building, level); }
};

} // namespace corvane
