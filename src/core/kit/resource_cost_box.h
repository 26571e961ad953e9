#pragma once

#include "core/goods/resource_struct.h"
#include "core/kit/price_listing.h"
#include "engine/ui/grid.h"

namespace corvane {

/// Rows of icons and amounts.
class ResourceCostBox : public engine::Grid {
public:
    explicit ResourceCostBox(const Theme::CostLook& look = Theme::Costs::ROW);

    /// Lists every resource of which there is any. Given a stock, it marks what that does not cover.
    void UpdateCost(const ResourceStruct& resourceCost, const std::optional<ResourceStruct>& stock = {});
    PriceListing& AddListing(int cost, Sprite sprite);
    void Clear();

private:
    Theme::CostLook look;
    /// The first `shown` are in use. The rest wait, hidden, since every change of stock refills the box.
    std::vector<PriceListing*> priceListings;
    std::size_t shown = 0;
};

} // namespace corvane
