#pragma once

#include "core/goods/resource_struct.h"
#include "core/kit/price_listing.h"

namespace corvane {

/// A centred row of icons and amounts.
class ResourceCostBox : public engine::Stack {
public:
    ResourceCostBox();

    /// Lists every resource of which there is any. Given a stock, it marks what that does not cover.
    void UpdateCost(const ResourceStruct& resourceCost, const std::optional<ResourceStruct>& stock = {});
    PriceListing& AddListing(int cost, Sprite sprite);
    void Clear();

private:
    /// The first `shown` are in use. The rest wait, hidden, since every change of stock refills the box.
    std::vector<PriceListing*> priceListings;
    std::size_t shown = 0;
};

} // namespace corvane
