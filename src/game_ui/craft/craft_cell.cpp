/*
 * Ties one recipe to the live stock and workshop level. Initialise stores the cost and level and
 * builds two closures, one that crafts and one that redraws the stock count, so the rest of the
 * cell need not know whether the product is a tool or a resource. OnStart then subscribes the two
 * refresh methods, which drive the button, the cost colour and the blocker.
 */
#include "game_ui/craft/craft_cell.h"

#include "settlement/buildings/buildings_manager.h"
#include "settlement/inventory/crafting_manager.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

CraftCell::CraftCell()
{
    craftButton->onPress.Add(this, &CraftCell::OnCraftButtonPressed);
}

void CraftCell::OnStart()
{
    if (InventoryManager* inventory = InventoryManager::Instance())
        inventory->AddOnInventoryChangeListener(this, &CraftCell::RefreshOnInventoryChange, true);
    if (BuildingsManager* buildings = BuildingsManager::Instance())
        buildings->AddOnBuildingChangeListener(this, &CraftCell::RefreshOnBuildingChange, true);
}

// The level has to be stored before InitialiseUI, which reads WorkshopLevelRequired to write the
// requirement label.
template <class Product>
void CraftCell::SetRecipe(const CraftingItem& craftingItem, Product product, int yield)
{
    ResourceCost = craftingItem.Cost();
    WorkshopLevelRequired = craftingItem.workshopLevelRequired;
    InitialiseUI(craftingItem.resourceCostType, craftingItem.resourceCostAmount, product);
    SetYield(yield);
}

void CraftCell::Initialise(const ToolCraftingItem& craftingItem)
{
    SetRecipe(craftingItem, craftingItem.producedTool, craftingItem.numProduced);
    // The recipe is captured by value, so the closure does not depend on the caller's item living
    // on.
    craftAction = [craftingItem] { CraftingManager::Instance()->CraftToolItem(craftingItem); };
    refreshInventoryLabelAction = [this, tool = craftingItem.producedTool] {
        SetInventoryLabel(InventoryManager::Instance()->GetToolStock(tool));
    };
}

void CraftCell::Initialise(const ResourceCraftingItem& craftingItem)
{
    SetRecipe(craftingItem, craftingItem.producedResource, craftingItem.amountProduced);
    craftAction = [craftingItem] { CraftingManager::Instance()->CraftResourceItem(craftingItem); };
    refreshInventoryLabelAction = [this, resource = craftingItem.producedResource] {
        SetInventoryLabel(static_cast<int>(InventoryManager::Instance()->GetResourceStock(resource)));
    };
}

// Checks stock and level again at the press, as SetButtonInteractable is fed by the stock alone
// and the level only moves the blocker.
void CraftCell::OnCraftButtonPressed()
{
    if (craftAction && InventoryManager::Instance()->EnoughStock(ResourceCost) &&
        BuildingsManager::Instance()->EnoughWorkshopLevel(WorkshopLevelRequired))
        craftAction();
}

// Calls refreshInventoryLabelAction without testing it, so Initialise must have run first.
void CraftCell::RefreshOnInventoryChange()
{
    const bool isAffordable = InventoryManager::Instance()->EnoughStock(ResourceCost);
    SetButtonInteractable(isAffordable);
    costLabel->style.colour = isAffordable ? Theme::INK : Theme::WARNING;
    refreshInventoryLabelAction();
}

void CraftCell::RefreshOnBuildingChange()
{
    SetBlackedOut(!BuildingsManager::Instance()->EnoughWorkshopLevel(WorkshopLevelRequired));
}

} // namespace corvane
