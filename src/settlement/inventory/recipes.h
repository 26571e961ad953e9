#pragma once

#include "core/goods/resource_struct.h"

#include <vector>

namespace corvane {

/// What every recipe has: a price in one resource, and the workshop it needs.
struct CraftingItem {
    ResourceStruct Cost() const { return ResourceStruct::Of(resourceCostType, resourceCostAmount); }
    void Properties(Archive& archive);

    Resource resourceCostType = Resource::WOOD;
    int resourceCostAmount = 0;
    /// 0 needs no workshop.
    int workshopLevelRequired = 0;
};

struct ToolCraftingItem : CraftingItem {
    void Properties(Archive& archive);

    Tool producedTool = Tool::AXE;
    int numProduced = 0;
};

struct ResourceCraftingItem : CraftingItem {
    void Properties(Archive& archive);

    Resource producedResource = Resource::METALSHEETS;
    int amountProduced = 0;
};

/// Everything that can be crafted: assets/data/recipes.json.
struct Recipes {
    static const Recipes& Get();
    void Properties(Archive& archive);

    std::vector<ToolCraftingItem> toolCraftingItems;
    std::vector<ResourceCraftingItem> resourceCraftingItems;
};

} // namespace corvane
