/*
 * Works out a supply drop from its tier, the current day, the free beds and whether there is a
 * farm. Nothing is stored, so the same tier can give another listing as soon as one of these
 * changes.
 */
#include "defence/crates/tactical_listing.h"

#include "core/time/time_controller.h"
#include "population/roster/citizen_manager.h"
#include "settlement/buildings/buildings_manager.h"

namespace corvane {

namespace {

/// The crates grow once in so many days.
constexpr int DAYS_PER_STEP = 10;

struct Amount {
    // `first` is the amount before any step: {100, 100} gives 100 at step 0 and 300 at step 2.
    int AfterSteps(int steps) const { return first + perStep * steps; }

    int first = 0;
    int perStep = 0;
};

struct Tier {
    float shareOfFreeBeds = 0;
    /// A settlement without a farm gets half as much meat instead.
    Amount wheat;
    Amount wood;
    Amount stone;
    Amount scrap;
};

// An amount or share that a tier leaves out stays 0.
constexpr std::array<Tier, TACTICAL_TIER_COUNT> TIERS = {{
    {.shareOfFreeBeds = 0.333f, .wheat = {50, 50}},
    {.shareOfFreeBeds = 0.5f, .wheat = {100, 100}, .scrap = {50, 50}},
    {.wood = {800, 200}, .stone = {500, 150}, .scrap = {150, 150}},
    {.shareOfFreeBeds = 1, .wheat = {250, 250}, .wood = {1000, 400}, .stone = {900, 300}, .scrap = {400, 400}},
}};

} // namespace

std::optional<TacticalListing> GetResourceListing(int tier)
{
    const BuildingsManager* buildings = BuildingsManager::Instance();
    // The other managers are used below without a check, so this one stands for the whole
    // settlement.
    if (!buildings || tier < 1 || tier > TACTICAL_TIER_COUNT)
        return std::nullopt;

    const Tier& contents = TIERS[tier - 1];
    const CitizenManager& citizens = *CitizenManager::Instance();
    // Below 0 when there are more citizens than beds.
    const auto freeBeds = static_cast<float>(citizens.citizenCapacity - citizens.GetCitizenCount());
    // Whole steps only: days 0 to 9 give 0, day 25 gives 2.
    const int steps = TimeController::Instance()->currentDay / DAYS_PER_STEP;
    const auto wheat = static_cast<float>(contents.wheat.AfterSteps(steps));
    const bool hasFarm = !buildings->farms.empty();
    // People are rounded down: at a share of 0.333, 10 free beds bring 3 and 3 beds, at 0.999,
    // nobody.
    return TacticalListing{.noOfPeople = static_cast<int>(std::floor(freeBeds * contents.shareOfFreeBeds)),
                           .resources = {.meat = hasFarm ? 0 : wheat / 2,
                                         .wheat = hasFarm ? wheat : 0,
                                         .wood = contents.wood.AfterSteps(steps),
                                         .stone = contents.stone.AfterSteps(steps),
                                         .scrap = contents.scrap.AfterSteps(steps)}};
}

} // namespace corvane
