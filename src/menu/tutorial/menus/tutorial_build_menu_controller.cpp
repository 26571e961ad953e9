/*
 * Sets up the build cells once, on construction, and keeps the workshop's button for others to
 * use.
 */
#include "menu/tutorial/menus/tutorial_build_menu_controller.h"

#include "settlement/buildings/building_template.h"

namespace corvane {

TutorialBuildMenuController::TutorialBuildMenuController()
{
    for (BuildMenuCell* cell : cells) {
        const BuildingTemplate& kind = *cell->GetBuilding();
        // A building that needs base level 2 is blocked, one that needs 1 is not.
        cell->SetBlockerActive(kind.GetBaseLevelRequiredAtLevel(1) > 1);
        cell->SetButtonInteractable(kind.IsWorkshop());
        if (kind.IsWorkshop())
            workshopButton = cell->constructButton;
    }
}

} // namespace corvane
