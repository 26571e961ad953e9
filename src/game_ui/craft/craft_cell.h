#pragma once

#include "game_ui/craft/craft_cell_view.h"
#include "settlement/inventory/recipes.h"

namespace corvane {

/// A recipe that follows the stock and the workshop, and crafts when it is pressed.
class CraftCell : public CraftCellView {
public:
    CraftCell();

    void Initialise(const ToolCraftingItem& craftingItem);
    void Initialise(const ResourceCraftingItem& craftingItem);
    /// Does nothing unless the stock and the workshop suffice.
    void OnCraftButtonPressed();
    void RefreshOnInventoryChange();
    void RefreshOnBuildingChange();

    ResourceStruct ResourceCost;

private:
    void OnStart() override;
    template <class Product>
    void SetRecipe(const CraftingItem& craftingItem, Product product, int yield);

    Action craftAction;
    Action refreshInventoryLabelAction;
};

} // namespace corvane
