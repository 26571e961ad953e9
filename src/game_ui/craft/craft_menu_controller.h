#pragma once

#include "core/singleton.h"
#include "game_ui/craft/craft_cell.h"
#include "game_ui/craft/craft_menu_view.h"

namespace corvane {

/// The craft menu of the game. Each of its cells looks after itself.
class CraftMenuController : public Singleton<CraftMenuController, CraftMenuView> {
public:
    /// In the order they are shown.
    const std::vector<CraftCell*> craftCells =
        BuildCells<CraftCell>([](CraftCell& cell, const auto& item) { cell.Initialise(item); });
};

} // namespace corvane
