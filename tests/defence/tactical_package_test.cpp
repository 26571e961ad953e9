/*
 * Checks what a crate of a given tier contains, and how an opened crate empties into the
 * inventory. The contents depend on the day and the free beds, while unloading depends on the room
 * left in the stock.
 */
#include "defence/crates/tactical_listing.h"
#include "defence/crates/tactical_package.h"
#include "defence/crates/tactical_package_area.h"
#include "defence/night_test.h"

namespace corvane::test {

using CrateTest = NightTest;

TEST_F(CrateTest, TiersGrowWithTheDaysAndTheFreeBeds)
{
    struct Case {
        int tier, day, freeBeds, people;
        ResourceStruct resources;
    };
    // The two tier 1 rows show the growth: on day 9 with three free beds it brings no people and
    // 25 meat, on day 10 with ten free beds three people and 50 meat. The tier 3 row brings nobody
    // although five beds are free.
    for (const auto& [tier, day, freeBeds, people, resources] :
         {Case{1, 9, 3, 0, {.meat = 25}}, Case{1, 10, 10, 3, {.meat = 50}}, Case{2, 1, 5, 2, {.meat = 50, .scrap = 50}},
          Case{3, 20, 5, 0, {.wood = 1200, .stone = 800, .scrap = 450}},
          Case{4, 10, 5, 5, {.meat = 250, .wood = 1400, .stone = 1200, .scrap = 800}}}) {
        Clock().currentDay = day;
        // Free beds are set through the capacity, counted up from the citizens already there.
        People().citizenCapacity = People().GetCitizenCount() + freeBeds;
        EXPECT_EQ(GetResourceListing(tier)->noOfPeople, people) << "tier " << tier;
        EXPECT_EQ(GetResourceListing(tier)->resources, resources) << "tier " << tier;
    }
    EXPECT_FALSE(GetResourceListing(0));
    EXPECT_FALSE(GetResourceListing(5));
}

TEST_F(CrateTest, KeepsWhatDoesNotFitAndGoesQuietlyOnceEmptied)
{
    const int room = Inventory().GetResourceCapacity().wood - Inventory().GetResourceStock().wood;
    // Holds seven more wood than fits, so the first release fills the stock and leaves exactly
    // seven behind with the menu still open.
    Controller().CreateTacticalPackage({.resources = {.wood = room + 7}});
    const Ref<TacticalPackage> crate = Controller().GetTacticalPackages().back();
    crate->Input();
    crate->ReleaseResources();
    EXPECT_EQ(crate->GetResources(), ResourceStruct{.wood = 7});
    EXPECT_TRUE(crate->IsMenuOpen());

    Inventory().UseResources({.wood = 10});
    crate->ReleaseResources();
    // Using ten made room for ten, and the crate had seven, so the stock ends three short of full.
    EXPECT_EQ(Inventory().GetResourceStock().wood, Inventory().GetResourceCapacity().wood - 3);
    RunFor(0.6f);
    // The emptied crate still exists for a while. Touching it again must not open its menu or keep
    // it from going away.
    crate->Input();
    crate->ReleaseResources();
    EXPECT_FALSE(crate->IsMenuOpen());
    RunFor(0.5f);
    EXPECT_FALSE(crate);
    EXPECT_TRUE(Controller().GetTacticalPackages().empty());
}

} // namespace corvane::test
