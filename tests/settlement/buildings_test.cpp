/*
 * Follows buildings through their life on the plots: permission to build, the construction site,
 * upgrades, fire and removal. The tests act through the BuildingsManager and then compare the
 * stock, the population, the plots and the scene, since one change to a building touches several
 * of these. The fixture already holds a workshop, and many steps depend on what was built or
 * stored just before them. Time passes only where a test runs it, so durations can be checked to a
 * fraction of a second.
 */
#include "core/achievements/achievements.h"
#include "core/text/notifications.h"
#include "core/touch/world_button.h"
#include "economy_test.h"
#include "feedback/effects/fire_effect.h"
#include "settlement/buildings/building_details.h"
#include "settlement/buildings/building_in_construction.h"
#include "settlement/housing/house.h"
#include "settlement/stores/workshop.h"

namespace corvane::test {

using BuildingsTest = EconomyTest;

namespace {

bool CanBuild(std::string_view kind)
{
    return BuildingsManager::Instance()->CanBuildBuilding(LoadBuildingPrefab(kind));
}

} // namespace

TEST_F(BuildingsTest, TheWorkshopComesFirstAndOnlyOnce)
{
    // The fixture has put up a workshop, which must go before the rule for the first one can be
    // seen.
    Buildings().DestroyBuilding(Buildings().workshop, false);
    SetStock({.wood = 150});
    EXPECT_FALSE(CanBuild("House"));
    ASSERT_TRUE(CanBuild("Workshop"));

    Buildings().ConstructBuilding(*LoadBuildingPrefab("Workshop"), FreePlot(), false, true);
    // A site is enough to rule out a second workshop, but not enough to allow a house.
    EXPECT_FALSE(CanBuild("House") || CanBuild("Workshop"));

    ASSERT_TRUE(RunUntil([] { return Buildings().workshop != nullptr; }, 30));
    EXPECT_TRUE(CanBuild("House"));
    EXPECT_FALSE(CanBuild("Workshop"));
    EXPECT_FALSE(CanBuild("Mine")) << "the main base is too low";
    // With the workshop standing, only the missing stock can now forbid the house.
    SetStock({});
    EXPECT_FALSE(CanBuild("House"));
}

TEST_F(BuildingsTest, ASiteTakesItsWoodAtOnceAndItsTimeFromTheGameClock)
{
    const BuildingTemplate& house = *LoadBuildingPrefab("House");
    // Read before building starts, because FreePlot gives whichever plot is first at the time of
    // the call and the site takes this one.
    const Vec2 place = FreePlot().WorldPosition();
    const int beds = People().GetCitizenCapacity();
    const int constructed = Stats().BuildingsConstructed.currentValue;
    SetStock({.wood = 100});

    Buildings().ConstructBuilding(house, FreePlot(), false, true);
    EXPECT_EQ(Stock().wood, 100 - house.GetWoodCostToBuild());
    EXPECT_EQ(WorldButton::At(place), nullptr);
    // At scale 0 the site must make no progress. At scale 5 a build time of 30 would take 6
    // seconds: the run stops at 5.9, with half a second of game time left, and the next 0.3
    // seconds carry it past the end.
    Time::SetScale(0);
    RunFor(house.buildTime);
    Time::SetScale(5);
    RunFor(house.buildTime / 5 - 0.1f);
    EXPECT_EQ(People().GetCitizenCapacity(), beds);

    RunFor(0.3f);
    EXPECT_EQ(People().GetCitizenCapacity(), beds + house.levels[1].citizenCapacity);
    EXPECT_THAT(Buildings().buildingsInConstruction, testing::IsEmpty());
    int sites = 0;
    Scene().ForEach<BuildingInConstruction>([&](BuildingInConstruction&) { ++sites; });
    EXPECT_EQ(sites, 0) << "the site is cleared away";
    EXPECT_EQ(Stats().BuildingsConstructed.currentValue, constructed + 1);
    EXPECT_EQ(WorldButton::At(place)->Parent(), Buildings().buildings.back());
}

TEST_F(BuildingsTest, AnUpgradeNeedsStockBaseLevelAndAnIntactWorkshop)
{
    Building& house = Build("House", 2);
    // The stores make room for the cost, as stock beyond the capacity would be cut off.
    Build("StoneStore");
    Build("WoodStore");
    const LevelProperties& next = house.GetNextLevelProperties();
    // Exactly the price is in stock, so the refusal below is due to the base level, and the
    // upgrade must leave nothing over.
    SetStock(next.resourceCost);
    EXPECT_FALSE(house.CanUpgrade());
    Buildings().mainBase->SetLevel(next.baseLevelRequired);
    ASSERT_TRUE(house.CanUpgrade());

    house.LevelUp(true);
    EXPECT_TRUE(Stock().IsEmpty());
    EXPECT_EQ(house.GetCitizenCapacity(), next.citizenCapacity);

    Building& farm = Build("Farm");
    EXPECT_FALSE(farm.CanUpgrade());
    SetStock(farm.GetNextLevelProperties().resourceCost);
    ASSERT_TRUE(farm.CanUpgrade());
    // The farm has its stock and had its permission a moment ago, so the burning workshop alone
    // makes the difference.
    Buildings().workshop->OnHitByLightning();
    EXPECT_FALSE(farm.CanUpgrade());
    EXPECT_FALSE(Buildings().EnoughWorkshopLevel(1));
}

TEST_F(BuildingsTest, NothingRisesAboveItsTable)
{
    Building& base = *Buildings().mainBase;
    base.SetLevel(base.GetMaxLevel());
    const ResourceStruct before = Stock();
    base.LevelUp(true);
    base.SetLevel(99);

    // One message from LevelUp and one from SetLevel; neither may charge for the attempt.
    EXPECT_EQ(TakeLogged("Cannot upgrade"), 2);
    EXPECT_TRUE(base.IsMaxLevel() && !base.CanUpgrade());
    EXPECT_EQ(Stock(), before);
    EXPECT_TRUE(Achievements::s_topTier.IsUnlocked());
}

TEST_F(BuildingsTest, LightningLeavesABurntPlotThatCanBeBuiltOnAgain)
{
    // Kept as a number, since the plot is no longer the first free one once the store stands on
    // it.
    const int index = FreePlot().PlotIndex;
    const Ref<Building> store = &Build("WoodStore");
    RunFor(1);
    Buildings().mainBase->OnHitByLightning();
    store->OnHitByLightning();
    EXPECT_FALSE(Buildings().mainBase->IsCompromised());
    EXPECT_EQ(WorldButton::At(store->WorldPosition()), nullptr);

    // The second strike must not restart the fire. The store still stands 40 + 34.5 = 74.5 seconds
    // after the first strike and is gone at 75.5; a fire begun again at 40 would have burnt
    // longer.
    RunFor(40);
    store->OnHitByLightning();
    RunFor(34.5f);
    ASSERT_TRUE(store);
    RunFor(1);
    ASSERT_FALSE(store);
    EXPECT_TRUE(Buildings().GetPlotFromIndexes(0, index)->IsBurnt);

    Building& second = Build("WoodStore");
    Buildings().DestroyBuilding(&second, false);
    // This call asks for a burnt plot, but the building is already destroyed, so the plot must
    // stay unburnt.
    Buildings().DestroyBuilding(&second, true);
    EXPECT_FALSE(Buildings().GetPlotFromIndexes(0, index)->IsBurnt);
}

TEST_F(BuildingsTest, NoFlamesAreLeftWhereABurningBuildingWasPulledDown)
{
    const auto fires = [&] {
        int count = 0;
        Scene().ForEach<FireEffect>([&](FireEffect&) { ++count; });
        return count;
    };
    Building& forge = Build("Forge");
    forge.OnHitByLightning();
    ASSERT_EQ(fires(), 1);

    Buildings().DestroyBuilding(&forge, false);
    // The flames are counted after a frame has passed, not straight after the call.
    RunFrames(1);
    EXPECT_EQ(fires(), 0);
}

TEST_F(BuildingsTest, FillingAllPlotsButOneIsAnAchievement)
{
    // Loads each heap as fully cleared, so that the plots beneath count as free.
    for (Rubble* heap : Buildings().rubbles)
        heap->LoadRubble(heap->clearingRequired, true, true);
    // Stops with two plots free, so that the next house is the one that leaves a single plot.
    while (Buildings().GetFreePlots().size() > 2)
        Build("House");
    EXPECT_FALSE(Achievements::s_noEndInSight.IsUnlocked());
    Build("House");
    EXPECT_TRUE(Achievements::s_noEndInSight.IsUnlocked());
}

TEST_F(BuildingsTest, TheSleepersOfABurningHouseMoveOrEmigrate)
{
    House& house = Raise<House>("House");
    // Fills both places to the last bed, so that nobody from the house can move until a bed is
    // freed.
    while (Buildings().mainBase->HasVacancy() || house.HasVacancy()) {
        if (People().GetUnassignedCitizenCount() == 0)
            People().RecruitNewCitizen(1);
        People().Add(Role::Scavenger);
    }
    const int population = People().GetCitizenCount();
    const int sleepers = house.GetCitizenCapacity();
    // Opens one bed in the main base for one of the sleepers. With 4 in the house, 3 would have to
    // leave, and the notice must begin with that number.
    People().RemoveCitizen(Buildings().mainBase->currentSleepingCitizens.front());
    // Drops what the recruiting reported, so that the list holds the fire's notice alone.
    notifications.clear();

    house.OnHitByLightning();

    EXPECT_EQ(People().GetCitizenCount(), population - (sleepers - 1));
    EXPECT_THAT(notifications, testing::ElementsAre(testing::StartsWith(std::to_string(sleepers - 1))));
    EXPECT_FALSE(house.HasVacancy() || Buildings().mainBase->HasVacancy());
    RunFor(1);
}

TEST_F(BuildingsTest, ATownHouseBedsItsSleepersInItsOneLargeRoom)
{
    Buildings().mainBase->SetLevel(5);
    House& house = Raise<House>("House", 3);
    while (house.HasVacancy()) {
        People().RecruitNewCitizen(1);
        People().Add(Role::Scavenger);
    }
    SetStock({.meat = 100});
    RunToHour(21);

    // The town house has one room, the sixth bed area.
    const Rect room = BuildingDetails::Get().house.bedAreas.at(5).Moved(house.WorldPosition());
    // With no sleepers the loop below would check nothing and still pass.
    ASSERT_FALSE(house.currentSleepingCitizens.empty());
    for (const Citizen* sleeper : house.currentSleepingCitizens)
        EXPECT_TRUE(sleeper->IsAtSleepingPosition && room.Contains(sleeper->WorldPosition()));
}

} // namespace corvane::test
