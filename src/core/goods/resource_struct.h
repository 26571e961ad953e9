#pragma once

#include "core/engine_names.h"
#include "core/goods/resource.h"

namespace corvane {

/// An amount of each resource: a stock, a capacity, a cost or a load. Write one as `{.wood = 50, .stone = 5}`.
struct ResourceStruct {
    /// So much of one resource and none of the others.
    static ResourceStruct Of(Resource resourceType, int amount);

    /// For loops over ALL_RESOURCES. A value outside the enumeration reads as 0.
    float operator[](Resource resource) const;

    void AddResources(const ResourceStruct& resources);
    /// Adds, then cuts everything but the metal sheets down to `capacity`.
    void AddResources(const ResourceStruct& resources, const ResourceStruct& capacity);
    /// Nothing falls below 0.
    void SubtractResources(const ResourceStruct& resources);
    bool EnoughResources(const ResourceStruct& resourcesNeeded) const;
    bool IsEmpty() const;

    /// For data files: an absent amount is 0, and a negative one is refused.
    void Properties(Archive& archive);

    bool operator==(const ResourceStruct&) const = default;

    float meat = 0;
    float wheat = 0;
    int wood = 0;
    int stone = 0;
    int scrap = 0;
    int bullet1 = 0;
    int bullet2 = 0;
    int bullet3 = 0;
    int metalSheets = 0;
};

} // namespace corvane
