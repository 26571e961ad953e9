#pragma once

#include "core/singleton.h"
#include "game_ui/build/build_menu_view.h"

namespace corvane {

class Plot;

/// The menu of an empty plot.
class BuildMenuController : public Singleton<BuildMenuController, BuildMenuView> {
public:
    BuildMenuController();

    void SetCurrentPlot(Plot* plot);
    /// Puts the cell's building up on the plot, and closes the menu.
    void ConstructButtonPressed(const BuildMenuCell& cell);

    Ref<Plot> currentPlot;
};

} // namespace corvane
