#pragma once

#include "game_ui/parts/menu_frame.h"
#include "game_ui/theme/settlement_menus_theme.h"
#include "settlement/inventory/recipes.h"

#include <variant>
#include <vector>

namespace corvane {

/// The scrolling list of recipes, empty until BuildCells is called.
class CraftMenuView : public MenuFrame {
public:
    using Recipe = std::variant<ToolCraftingItem, ResourceCraftingItem>;

    CraftMenuView();

    /// From the lowest workshop level to the highest; within a level the tools come first.
    static std::vector<Recipe> InDisplayOrder(const Recipes& recipes);

    /// Makes a `Cell` for every recipe, named after its product ("axeCell"), and calls `initialise(cell, item)` with
    /// the recipe's ToolCraftingItem or ResourceCraftingItem.
    template <class Cell, class Initialiser>
    std::vector<Cell*> BuildCells(Initialiser initialise)
    {
        std::vector<Cell*> cells;
        for (const Recipe& recipe : InDisplayOrder(Recipes::Get())) {
            Cell& cell = scrollViewContentObject.Append<Cell>(CellName(recipe), Theme::Craft::CELL);
            std::visit([&](const auto& item) { initialise(cell, item); }, recipe);
            cells.push_back(&cell);
        }
        return cells;
    }

    engine::ScrollView& scrollView;

private:
    static std::string CellName(const Recipe& recipe);

    Stack& scrollViewContentObject;
};

} // namespace corvane
