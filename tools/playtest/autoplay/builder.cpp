/*
 * Turns the settlement as it stands into a ranked list of wishes and spends on the best that can
 * be paid for. The constructor gathers wishes from the town plan, the heaps and the existing
 * buildings, drops those out of reach and sorts the rest. Bill then sums up the first few, while
 * Buy walks the whole list against a running balance. The wishes refer to live buildings and
 * heaps, so a builder must not outlive them.
 */
#include "autoplay/builder.h"

#include "autoplay/captain.h"
#include "autoplay/menus.h"
#include "autoplay/town.h"
#include "defence/walls/wall.h"
#include "settlement/buildings/building_in_construction.h"
#include "settlement/workplaces/rubble.h"

#include <algorithm>
#include <map>
#include <set>

namespace corvane::playtest {

using namespace Town;

namespace {

/// What goes on the plots as they become free.
constexpr std::array<std::string_view, 31> TOWN_PLAN = {
    "Workshop", "House",      "Farm",  "House", "WoodStore", "Mine",  "StoneStore", "Granary",
    "House",    "ScrapPile",  "Farm",  "Mine",  "House",     "Forge", "AmmoStore",  "Granary",
    "Tower",    "Farm",       "House", "Mine",  "House",     "Tower", "Farm",       "Granary",
    "House",    "StoneStore", "Mine",  "Farm",  "ScrapPile", "Tower", "House"};

constexpr std::array<std::pair<Resource, std::string_view>, 3> STORES = {
    {{Resource::WOOD, "WoodStore"}, {Resource::STONE, "StoneStore"}, {Resource::SCRAP, "ScrapPile"}}};

// Urgency divides the days of work: 12 days at URGENT rank as 2, level with a single day at
// CAN_WAIT.
constexpr float URGENT = 6;
constexpr float USEFUL = 2.5f;
constexpr float CAN_WAIT = 0.5f;
/// A whole group of newcomers should find room.
constexpr int SPARE_BEDS = 4;
constexpr std::size_t WISHES_SAVED_FOR = 3;

// Sites count as built, so the plan does not ask again for what is under way.
std::map<std::string_view, int> CountBuildingsAndSites()
{
    std::map<std::string_view, int> counts;
    for (const Building* building : Buildings().buildings)
        ++counts[building->GetTemplate().className];
    for (const BuildingInConstruction* site : Buildings().buildingsInConstruction)
        ++counts[site->buildingTemplate->className];
    return counts;
}

/// With the metal sheets that are not in stock as scrap.
ResourceStruct InRawMaterials(ResourceStruct cost)
{
    // The exchange also empties the sheets out of the cost. With 5 asked for and 2 in stock, 3 are
    // added as scrap.
    const int sheetsLacking = std::max(std::exchange(cost.metalSheets, 0) - Stock().metalSheets, 0);
    cost.scrap += sheetsLacking * RecipeOf(Resource::METALSHEETS).resourceCostAmount;
    return cost;
}

/// Scrap is the slowest to gather, so stone that nothing is waiting for is better turned into it.
void TurnSpareStoneIntoScrap(int stoneSavedFor)
{
    const ResourceCraftingItem& recipe = RecipeOf(Resource::SCRAP);
    // The cap lets a full store always spare one batch. With room for 200 and a batch of 20, at
    // most 180 are kept, however much is being saved for.
    const int stoneKept = std::min(stoneSavedFor + RepairBill().stone, Capacity().stone - recipe.resourceCostAmount);
    while (Stock().stone - recipe.resourceCostAmount >= stoneKept &&
           Stock().scrap + recipe.amountProduced <= Capacity().scrap && Menus::Craft(Resource::SCRAP)) {
    }
}

} // namespace

Builder::Builder()
{
    WishForNewBuildings();
    WishForClearing();
    if (Buildings().GetWorkshopLevel() > 0) {
        for (Building* building : Buildings().buildings)
            WishForUpgrade(*building);
        for (Wall* wall : Buildings().builtWalls)
            WishForUpgrade(*wall);
    }
    // Has to come before the sort, because it raises urgencies.
    DropWhatIsOutOfReach();
    std::ranges::stable_sort(wishes, {}, [](const Wish& wish) { return DaysOfWork(wish.cost) / wish.urgency; });
}

ResourceStruct Builder::Bill() const
{
    ResourceStruct bill;
    for (const Wish& wish : std::span(wishes).first(std::min<std::size_t>(wishes.size(), WISHES_SAVED_FOR)))
        bill.AddResources(wish.cost);
    // Converting the sum counts the sheets in stock only once: two wishes for 3 sheets each, with
    // 4 in stock, lack 2, where converting each alone would find none lacking.
    return InRawMaterials(bill);
}

void Builder::Buy() const
{
    TurnSpareStoneIntoScrap(wishes.empty() ? 0 : wishes.front().cost.stone);
    if (!wishes.empty() && wishes.front().cost.metalSheets > Stock().metalSheets)
        Menus::Craft(Resource::METALSHEETS);

    // Read after the crafting above, which may have changed the stock.
    ResourceStruct spare = Stock();
    for (const Wish& wish : wishes) {
        if (spare.EnoughResources(wish.cost) && wish.buy())
            return;
        // What a better wish needs is set aside even though it cannot be bought yet. If it takes
        // 80 of 100 wood, a later wish may use 20 but not 30.
        spare.SubtractResources(wish.cost);
    }
}

void Builder::WishForNewBuildings()
{
    std::map<std::string_view, int> counts = CountBuildingsAndSites();
    std::size_t plotsLeft = Buildings().GetFreePlots().size();
    for (const std::string_view name : TOWN_PLAN) {
        // Each entry uses up one building of its kind: with two houses standing, the first two
        // "House" entries are passed over and the third becomes a wish.
        if (counts[name]-- > 0)
            continue;
        if (plotsLeft-- == 0)
            return;
        const BuildingTemplate& kind = *LoadBuildingPrefab(name);
        // Until there is a workshop nothing else passes, and afterwards no second one does. The
        // floor of 1 ranks a new building above an upgrade of equal cost that can wait.
        if (kind.EnoughLevelToBuild() && kind.IsWorkshop() == !Buildings().workshop)
            wishes.push_back({name, kind.levels[1].resourceCost, [&kind] { return Menus::Build(kind); },
                              std::max(UrgencyOf(name), 1.0f)});
    }
}

void Builder::WishForClearing()
{
    // One heap at a time, and only when at most one plot is free.
    if (HeapBeingCleared() || Buildings().GetFreePlots().size() > 1)
        return;
    for (Rubble* heap : Buildings().rubbles)
        if (heap->canClear && !heap->clearingStarted)
            wishes.push_back({"Rubble", {.wood = heap->woodCost}, [heap] { return Menus::BeginClearing(*heap); }});
}

void Builder::WishForUpgrade(Building& building)
{
    if (building.IsMaxLevel() || !building.EnoughLevelToUpgrade() || building.IsCompromised())
        return;
    const std::string_view kind = building.GetTemplate().className;
    // Null for anything but a wall, so only walls can be outgrown.
    const auto* wall = dynamic_cast<const Wall*>(&building);
    wishes.push_back({kind, building.GetNextLevelProperties().resourceCost,
                      [&building] { return Menus::Upgrade(building); },
                      wall && Captain::IsOutgrown(*wall) ? URGENT : UrgencyOf(kind)});
}

void Builder::DropWhatIsOutOfReach()
{
    // Collected first and applied after the erasing, because MakeUrgent walks the same vector. A
    // remedy that was itself dropped is no longer there to be raised.
    std::set<std::string_view> remedies;
    std::erase_if(wishes, [&](const Wish& wish) {
        std::set<std::string_view> lacking;
        for (const auto& [resource, store] : STORES)
            if (wish.cost[resource] > Capacity()[resource])
                lacking.insert(store);
        if (wish.cost.stone > Stock().stone && Buildings().mines.empty())
            lacking.insert("Mine");
        if ((wish.cost.stone > Stock().stone && !CanEverCraft(RecipeOf(Tool::PICKAXE))) ||
            (wish.cost.metalSheets > Stock().metalSheets && !CanEverCraft(RecipeOf(Resource::METALSHEETS))))
            lacking.insert("Workshop");
        remedies.insert(lacking.begin(), lacking.end());
        return !lacking.empty();
    });
    for (const std::string_view kind : remedies)
        MakeUrgent(kind);
}

void Builder::MakeUrgent(std::string_view kind)
{
    // Raises every wish of the kind, new building or upgrade, and never lowers one that is already
    // URGENT.
    for (Wish& wish : wishes)
        if (wish.kind == kind)
            wish.urgency = std::max(wish.urgency, USEFUL);
}

float Builder::UrgencyOf(std::string_view kind) const
{
    // With 20 beds, 17 people leave 3 spare and make houses URGENT; 16 leave 4, which is enough.
    if (kind == "House")
        return People().citizenCapacity - Population() < SPARE_BEDS ? URGENT : CAN_WAIT;
    if (kind == "Farm")
        return larder.WantsFields() ? USEFUL : CAN_WAIT;
    if (kind == "Granary")
        return larder.WantsGranaries() ? USEFUL : CAN_WAIT;
    if (kind == "Mine")
        return People().Count(Role::Miner) == People().globalMinerCapacity ? USEFUL : CAN_WAIT;
    return kind == "Base" || kind == "Workshop" ? USEFUL : CAN_WAIT;
}

} // namespace corvane::playtest
