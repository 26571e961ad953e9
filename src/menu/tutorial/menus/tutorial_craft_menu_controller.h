#pragma once

#include "core/singleton.h"
#include "game_ui/craft/craft_menu_view.h"
#include "menu/tutorial/menus/tutorial_craft_cell.h"

#include <map>

namespace corvane {

/// The craft menu with the game's recipes, of which only the axe, the bow and the knife are not blacked out.
class TutorialCraftMenuController : public Singleton<TutorialCraftMenuController, CraftMenuView> {
public:
    /// None for a tool that has no callback.
    Action GetToolCraftCallback(Tool toolType) const;
    static bool GetToolBlackedOut(Tool toolType);
    /// The cells are there once the menu has started.
    TutorialCraftCell& CellOf(Tool toolType) const { return *toolCells.at(toolType); }

    /// Fill this before the menu starts.
    std::map<Tool, Action> toolCraftCallbacks;

private:
    void OnStart() override;
    void Initialise(TutorialCraftCell& cell, const ToolCraftingItem& item);
    void Initialise(TutorialCraftCell& cell, const ResourceCraftingItem& item) { cell.Initialise(item, {}, true); }

    std::map<Tool, TutorialCraftCell*> toolCells;
};

} // namespace corvane
