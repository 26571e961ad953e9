#pragma once

#include "core/goods/resource_struct.h"

#include <optional>

namespace corvane {

/// What a supply drop brings.
struct TacticalListing {
    /// Nobody comes for 0 or less.
    int noOfPeople = 0;
    ResourceStruct resources;
};

inline constexpr int TACTICAL_TIER_COUNT = 4;

/// What a tier, from 1 to 4, would bring today. Nothing for any other tier, or where there is no settlement.
std::optional<TacticalListing> GetResourceListing(int tier);

} // namespace corvane
