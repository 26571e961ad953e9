/*
 * Builds what a card offers on the plot that was last set, then toggles the build menu.
 * SetCurrentPlot has to come before a press: with no plot, the press only logs a warning.
 */
#include "game_ui/build/build_menu_controller.h"

#include "game_ui/game_ui_controller.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/buildings/plot.h"

namespace corvane {

BuildMenuController::BuildMenuController()
{
    for (BuildMenuCell* cell : cells)
        cell->constructButton->onPress.Add(cell, &BuildMenuCell::ConstructButtonPressed);
}

void BuildMenuController::SetCurrentPlot(Plot* plot)
{
    currentPlot = plot;
}

void BuildMenuController::ConstructButtonPressed(const BuildMenuCell& cell)
{
    if (!currentPlot)
        return Log::Warning("The build menu doesn't know what plot to build on");
    BuildingsManager& buildings = *BuildingsManager::Instance();
    // Asked again at the press, because the button shows only what held when its card was last
    // refreshed.
    if (!buildings.CanBuildBuilding(cell.GetBuilding()))
        return;
    buildings.ConstructBuilding(*cell.GetBuilding(), *currentPlot, false, true);
    GameUIController::Instance()->ToggleBuildMenu(nullptr);
}

} // namespace corvane
