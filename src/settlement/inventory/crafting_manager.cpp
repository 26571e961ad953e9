/*
 * Carries out a craft in a fixed order: the price leaves the inventory, the product enters it, and
 * the craft is counted. Both kinds of recipe share the counter, and a rifle also unlocks an
 * achievement.
 */
#include "settlement/inventory/crafting_manager.h"

#include "core/achievements/games_service_manager.h"
#include "core/stats/stats_manager.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

namespace {

// Counts crafts, not products: a recipe that yields ten pieces adds one.
void CountCraft()
{
    if (StatsManager* stats = StatsManager::Instance())
        stats->ItemsCrafted.IncrementCurrentValue();
}

} // namespace

void CraftingManager::CraftToolItem(const ToolCraftingItem& craftingItem)
{
    InventoryManager& inventory = *InventoryManager::Instance();
    inventory.UseResources(craftingItem.Cost());
    inventory.GainTools(ToolStruct::Of(craftingItem.producedTool, craftingItem.numProduced));
    CountCraft();
    if (craftingItem.producedTool == Tool::RIFLE)
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_lockNLoad);
}

void CraftingManager::CraftResourceItem(const ResourceCraftingItem& craftingItem)
{
    InventoryManager& inventory = *InventoryManager::Instance();
    inventory.UseResources(craftingItem.Cost());
    // The price is already paid here, and GainResources keeps only what the capacity allows.
    inventory.GainResources(ResourceStruct::Of(craftingItem.producedResource, craftingItem.amountProduced));
    CountCraft();
}

} // namespace corvane
