/*
 * Checks which place the settlement picks for a worker or fighter when several would do. Each test
 * sets up rivals that differ in age, damage or free room, then employs citizens one by one and
 * looks at who went where. The order of building and employing therefore decides the results.
 */
#include "defence/snipers/sniper.h"
#include "defence/snipers/tower.h"
#include "defence/walls/wall.h"
#include "economy_test.h"
#include "settlement/workplaces/farm.h"

namespace corvane::test {

using Finders = EconomyTest;

TEST_F(Finders, TheOldestFarmFillsFirst)
{
    Prosper();
    Farm& older = Raise<Farm>("Farm");
    Farm& newer = Raise<Farm>("Farm");
    // Counts one past the capacity: if a farm holds 2, three farmers come, and the third has to go
    // to the newer farm.
    for (int i = 0; i <= older.GetJobCapacity(); ++i)
        Employ(Role::Farmer);
    RunFor(1);
    EXPECT_EQ(older.GetWorkerCount(), older.GetJobCapacity());
    EXPECT_EQ(newer.GetWorkerCount(), 1);
}

TEST_F(Finders, SnipersSpreadOverTheTowersBeforeTheyManTheWalls)
{
    Prosper();
    Tower& first = Raise<Tower>("Tower", 2);
    Tower& second = Raise<Tower>("Tower", 2);
    // A third tower that burns, which the search must pass over.
    Build("Tower").OnHitByLightning();
    Wall& wall = *Buildings().GetWall(WallLocation::RIGHT);
    wall.SetLevel(wall.GetMaxLevel());

    // The towers take turns until each has two snipers, and the fifth goes to the wall.
    for (SnipingLocation* expected : std::array<SnipingLocation*, 5>{&first, &second, &first, &second, &wall})
        EXPECT_EQ(Buildings().GetSniperJobLocation(static_cast<Sniper&>(Employ(Role::Sniper))), expected);
}

TEST_F(Finders, TheLaterOfTwoEqualWallsGetsTheWorkerAndTheFighter)
{
    Prosper();
    Wall& gate = *Buildings().GetWall(WallLocation::LEFT);
    Wall& later = *Buildings().GetWall(WallLocation::TOP_LEFT);
    later.SetLevel(1);
    EXPECT_EQ(Buildings().GetMostDamagedWall(), nullptr);

    gate.DamageWall(120);
    later.DamageWall(120);
    EXPECT_EQ(Buildings().GetMostDamagedWall(), &later);
    // A single point more outweighs the later wall's advantage in a tie.
    gate.DamageWall(1);
    EXPECT_EQ(Buildings().GetMostDamagedWall(), &gate);

    ASSERT_EQ(gate.knifeFighterTarget, 1);
    Employ(Role::KnifeFighter);
    Employ(Role::KnifeFighter);
    EXPECT_EQ(later.knifeFighterTarget, 2);
    EXPECT_TRUE(Buildings().IsAggregateKniferTargetAtCapacity());

    // Gives back one place, so the first increment on the gate succeeds and the second is refused
    // with a message.
    Buildings().DecrementKnifeFighterTarget(later);
    EXPECT_FALSE(Buildings().IsAggregateKniferTargetAtCapacity());
    Buildings().IncrementKnifeFighterTarget(gate);
    Buildings().IncrementKnifeFighterTarget(gate);
    EXPECT_EQ(gate.GetKnifeFighterAmount(), 2);
    EXPECT_EQ(TakeLogged("Attempted to increment knifer target"), 1);
}

TEST_F(Finders, WhatIsNotThereIsNull)
{
    EXPECT_EQ(Buildings().GetSleepLocationFromIndex(-1), nullptr);
    EXPECT_EQ(Buildings().GetSleepLocationFromIndex(1), nullptr);
    // Both indexes give null, but only one of the two calls logs it.
    EXPECT_EQ(TakeLogged("Sleep location index is out of bounds"), 1);
    EXPECT_EQ(Buildings().GetFarmFromPlotValues(0, 3), nullptr);
    EXPECT_EQ(TakeLogged("Farm not found with plot values: 0, 3"), 1);
    EXPECT_EQ(Buildings().GetPlotFromIndexes(0, 99), nullptr);
    EXPECT_EQ(Buildings().GetPlotFromIndexes(-1, 0), nullptr);
}

} // namespace corvane::test
