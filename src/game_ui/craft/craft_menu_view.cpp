/*
 * Sets up the scrolling craft list and supplies the order and the names that BuildCells uses for
 * its cells.
 */
#include "game_ui/craft/craft_menu_view.h"

#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace corvane {

CraftMenuView::CraftMenuView()
    : MenuFrame(Text("craft.title"), Shape::TallSheet),
      scrollView(AppendList(Theme::Craft::CELL_GAP)),
      scrollViewContentObject(scrollView.Content())
{
}

std::vector<CraftMenuView::Recipe> CraftMenuView::InDisplayOrder(const Recipes& recipes)
{
    std::vector<Recipe> ordered(recipes.toolCraftingItems.begin(), recipes.toolCraftingItems.end());
    ordered.insert(ordered.end(), recipes.resourceCraftingItems.begin(), recipes.resourceCraftingItems.end());
    // Stability keeps the tools first within a level: tools of levels 2 and 1 followed by a
    // resource of level 1 become tool 1, resource 1, tool 2.
    std::ranges::stable_sort(ordered, {}, [](const Recipe& recipe) {
        return std::visit([](const CraftingItem& item) { return item.workshopLevelRequired; }, recipe);
    });
    return ordered;
}

std::string CraftMenuView::CellName(const Recipe& recipe)
{
    const auto* tool = std::get_if<ToolCraftingItem>(&recipe);
    return FieldName(
        tool ? NameOf(tool->producedTool) : NameOf(std::get<ResourceCraftingItem>(recipe).producedResource), "Cell");
}

} // namespace corvane
