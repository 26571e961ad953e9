/*
 * Binds the crafting recipes to their data file, which is read on the first call of Get and then
 * kept. Each recipe kind binds its product first and then leaves price and workshop level to
 * CraftingItem.
 */
#include "settlement/inventory/recipes.h"

#include "engine/data/archive.h"

namespace corvane {

void CraftingItem::Properties(Archive& archive)
{
    archive.Named("resourceCostType", resourceCostType, RESOURCE_NAMES);
    archive("resourceCostAmount", resourceCostAmount);
    archive("workshopLevelRequired", workshopLevelRequired);
    // Zero passes and makes the recipe free.
    archive.Require(resourceCostAmount >= 0, "resourceCostAmount", "must not be negative");
    archive.Require(workshopLevelRequired >= 0, "workshopLevelRequired", "must not be negative");
}

void ToolCraftingItem::Properties(Archive& archive)
{
    archive.Named("producedTool", producedTool, TOOL_NAMES);
    archive("numProduced", numProduced);
    archive.Require(numProduced >= 0, "numProduced", "must not be negative");
    // Properties is not virtual and this one hides the base's, so the base must be called by name.
    // Without it the recipe would keep its defaults: no price and no workshop.
    CraftingItem::Properties(archive);
}

void ResourceCraftingItem::Properties(Archive& archive)
{
    archive.Named("producedResource", producedResource, RESOURCE_NAMES);
    archive("amountProduced", amountProduced);
    archive.Require(amountProduced >= 0, "amountProduced", "must not be negative");
    CraftingItem::Properties(archive);
}

const Recipes& Recipes::Get()
{
    // The static is built once and lives until the program ends, so references to its recipes stay
    // valid.
    static const auto recipes = engine::LoadData<Recipes>("recipes.json");
    return recipes;
}

void Recipes::Properties(Archive& archive)
{
    archive("toolCraftingItems", toolCraftingItems);
    archive("resourceCraftingItems", resourceCraftingItems);
}

} // namespace corvane
