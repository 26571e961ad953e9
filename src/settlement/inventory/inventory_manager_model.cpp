/*
 * Moves the stock between the inventory manager and a save slot. Save takes copies, Properties
 * binds them to the archive and refuses negative amounts, and Load hands them back as ordinary
 * gains, so the capacity applies and the listeners are told.
 */
#include "settlement/inventory/inventory_manager_model.h"

#include "engine/data/archive.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

void InventoryManagerModel::Properties(Archive& archive)
{
    // Generic because the amounts differ in type; each takes the maximum of its own type as upper
    // limit, so in practice only the lower one matters.
    const auto stock = [&](std::string_view property, auto& amount) {
        // Spending never takes a stock below nothing.
        archive.Within(property, amount, 0, std::numeric_limits<std::remove_reference_t<decltype(amount)>>::max(),
                       "must not be negative");
    };
    // These names are the keys in the save: after a renaming, older saves would no longer match.
    stock("meatStock", resources.meat);
    stock("wheatStock", resources.wheat);
    stock("woodStock", resources.wood);
    stock("stoneStock", resources.stone);
    stock("scrapStock", resources.scrap);
    stock("bullet1Stock", resources.bullet1);
    stock("bullet2Stock", resources.bullet2);
    stock("bullet3Stock", resources.bullet3);
    stock("metalSheetStock", resources.metalSheets);
    stock("axeStock", tools.axes);
    stock("bowStock", tools.bows);
    stock("knifeStock", tools.knives);
    stock("hoeStock", tools.hoes);
    stock("sawStock", tools.saws);
    stock("shovelStock", tools.shovels);
    stock("hammerStock", tools.hammers);
    stock("pickaxeStock", tools.pickaxes);
    stock("rifleStock", tools.rifles);
}

void InventoryManagerModel::Save()
{
    resources = InventoryManager::Instance()->GetResourceStock();
    tools = InventoryManager::Instance()->GetToolStock();
}

void InventoryManagerModel::Load() const
{
    // With room for 100, a stored 120 wood comes back as 100.
    InventoryManager::Instance()->GainResources(resources);
    InventoryManager::Instance()->GainTools(tools);
}

} // namespace corvane
