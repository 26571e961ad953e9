/*
 * Fills a grid with one price tile for each amount above zero, keeping the tiles from one refill
 * to the next. Clear hides them and sets shown back to 0, and AddListing then takes the next
 * waiting tile.
 */
#include "core/kit/resource_cost_box.h"

#include "core/assets/resource_access.h"
#include "core/kit/theme.h"

#include <algorithm>

namespace corvane {

ResourceCostBox::ResourceCostBox(const Theme::CostLook& look)
    : Grid(look.fewestColumns, look.rowHeight, Theme::Costs::TILE_GAP), look(look)
{
}

void ResourceCostBox::UpdateCost(const ResourceStruct& resourceCost, const std::optional<ResourceStruct>& stock)
{
    Clear();
    for (const Resource resource : ALL_RESOURCES)
        if (const float amount = resourceCost[resource]; amount > 0)
            AddListing(static_cast<int>(amount), ResourceAccess::RESOURCE_ICONS[resource])
                .SetLacking(stock && (*stock)[resource] < amount);
}

PriceListing& ResourceCostBox::AddListing(int cost, Sprite sprite)
{
    // A tile is made only when all are in use: after three were shown and cleared, a fourth
    // listing appends "price4".
    if (shown == priceListings.size())
        priceListings.push_back(&Append<PriceListing>(fmt::format("price{}", shown + 1), {}, cost, sprite, look));
    PriceListing& listing = *priceListings[shown++];
    listing.SetCostLabel(cost);
    listing.SetResourceImage(sprite);
    // A reused tile may still be marked as lacking from its last use.
    listing.SetLacking(false);
    listing.SetActive(true);
    // With limits of 2 and 4 columns, one tile gives 2, three give 3 and six give 4.
    columns = std::clamp(static_cast<int>(shown), look.fewestColumns, look.mostColumns);
    return listing;
}

void ResourceCostBox::Clear()
{
    for (PriceListing* listing : priceListings)
        listing->SetActive(false);
    shown = 0;
}

} // namespace corvane
