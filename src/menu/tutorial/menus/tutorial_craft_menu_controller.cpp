/*
 * Fills the mock craft menu with cells when it starts, and keeps each tool's cell for later
 * lookup.
 */
#include "menu/tutorial/menus/tutorial_craft_menu_controller.h"

namespace corvane {

void TutorialCraftMenuController::OnStart()
{
    BuildCells<TutorialCraftCell>([this](TutorialCraftCell& cell, const auto& item) { Initialise(cell, item); });
}

void TutorialCraftMenuController::Initialise(TutorialCraftCell& cell, const ToolCraftingItem& item)
{
    // The callback is looked up once, here, so one added to the map later does not reach the cell.
    cell.Initialise(item, GetToolCraftCallback(item.producedTool), GetToolBlackedOut(item.producedTool));
    toolCells[item.producedTool] = &cell;
}

Action TutorialCraftMenuController::GetToolCraftCallback(Tool toolType) const
{
    const auto callback = toolCraftCallbacks.find(toolType);
    return callback == toolCraftCallbacks.end() ? Action() : callback->second;
}

bool TutorialCraftMenuController::GetToolBlackedOut(Tool toolType)
{
    return toolType != Tool::AXE && toolType != Tool::BOW && toolType != Tool::KNIFE;
}

} // namespace corvane
