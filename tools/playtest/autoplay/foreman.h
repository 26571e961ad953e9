#pragma once

#include "core/goods/resource_struct.h"
#include "population/citizens/role.h"

#include <vector>

namespace corvane::playtest {

/// Shares the people out: food and defence first, then repairs and digging, and the rest to whichever of wood, stone
/// and scrap is furthest behind. People change their trade only when that wastes no trip.
class Foreman {
public:
    /// `bill` is what is being saved for.
    explicit Foreman(const ResourceStruct& bill);

    /// Changes at most one person's role. In an emergency that is one more knife fighter.
    void AssignPeople() const;

private:
    struct Crew {
        Role role;
        int size;
    };

    /// As many of them as there are hands, places and tools for.
    void Reserve(Role role, int wanted);
    void ShareOutGatherers(const ResourceStruct& bill);
    bool DismissOneTooMany() const;
    static bool CallToArms();

    /// The most needed first.
    std::vector<Crew> crews;
    int handsLeft = 0;
};

} // namespace corvane::playtest
