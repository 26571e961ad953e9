#include "core/kit/resource_cost_box.h"

#include "core/assets/resource_access.h"
#include "core/kit/theme.h"

namespace corvane {

ResourceCostBox::ResourceCostBox() : Stack(Direction::Row, Theme::GAP_S, engine::Align::Centre) {}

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
    if (shown == priceListings.size())
        priceListings.push_back(&Append<PriceListing>(fmt::format("price{}", shown + 1), {}, cost, sprite));
    PriceListing& listing = *priceListings[shown++];
    listing.SetCostLabel(cost);
    listing.SetResourceImage(sprite);
    listing.SetLacking(false);
    listing.SetActive(true);
    return listing;
}

void ResourceCostBox::Clear()
{
    for (PriceListing* listing : priceListings)
        listing->SetActive(false);
    shown = 0;
}

} // namespace corvane
