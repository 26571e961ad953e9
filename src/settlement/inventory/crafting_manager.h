#pragma once

#include "core/singleton.h"
#include "settlement/inventory/recipes.h"

namespace corvane {

/// Turns one resource into tools or into another resource. It tests neither the stock nor the workshop: a caller asks
/// InventoryManager::EnoughStock and BuildingsManager::EnoughWorkshopLevel first.
class CraftingManager : public Singleton<CraftingManager> {
public:
    using ToolCraftingItem = corvane::ToolCraftingItem;
    using ResourceCraftingItem = corvane::ResourceCraftingItem;

    static const std::vector<ToolCraftingItem>& GetToolCraftingItems() { return Recipes::Get().toolCraftingItems; }
    static const std::vector<ResourceCraftingItem>& GetResourceCraftingItems()
    {
        return Recipes::Get().resourceCraftingItems;
    }

    void CraftToolItem(const ToolCraftingItem& craftingItem);
    void CraftResourceItem(const ResourceCraftingItem& craftingItem);
};

} // namespace corvane
