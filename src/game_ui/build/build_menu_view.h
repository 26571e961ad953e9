#pragma once

#include "game_ui/build/build_menu_cell.h"
#include "game_ui/parts/menu_frame.h"

#include <vector>

namespace corvane {

/// A card for every kind of building that stands on a plot, each named after its kind: "houseCell". Their buttons
/// are not bound.
class BuildMenuView : public MenuFrame {
public:
    BuildMenuView();

    std::vector<BuildMenuCell*> cells;
};

} // namespace corvane
