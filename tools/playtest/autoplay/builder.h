#pragma once

#include "autoplay/larder.h"
#include "core/goods/resource_struct.h"

#include <functional>
#include <string_view>
#include <vector>

namespace corvane {
class Building;
}

namespace corvane::playtest {

/// Decides what to buy. It ranks every building, level and heap within reach by the work it costs over how badly it
/// is needed, saves for the best few, and buys whatever does not eat into the savings for something better.
///
/// It points at buildings, so make a new one for every decision.
class Builder {
public:
    Builder();

    /// What is being saved for, with metal sheets as the scrap that they take.
    ResourceStruct Bill() const;
    /// Buys at most one thing.
    void Buy() const;

private:
    struct Wish {
        std::string_view kind;
        ResourceStruct cost;
        std::function<bool()> buy;
        float urgency = 1;
    };

    void WishForNewBuildings();
    void WishForClearing();
    void WishForUpgrade(Building& building);
    /// Drops what cannot be stored or crafted yet, and makes the remedy urgent.
    void DropWhatIsOutOfReach();
    void MakeUrgent(std::string_view kind);
    float UrgencyOf(std::string_view kind) const;

    Larder larder;
    /// The best first.
    std::vector<Wish> wishes;
};

} // namespace corvane::playtest
