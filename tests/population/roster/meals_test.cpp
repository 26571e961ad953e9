/*
 * Works out who eats, starves, dies or is born in an hour, and what the player is told of it. The
 * tests set the stores, health records or birth progress to exact amounts and then call the meals
 * and births directly; the last one strikes a real hour to check the order of the two.
 */
#include "../population_test.h"
#include "core/text/localisation_manager.h"

namespace corvane::test {

namespace {

using Food = PopulationTest;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

TEST_F(Food, MeatGoesFirstThenWheatAndTheRestStarve)
{
    struct Case {
        float meat, wheat, meatLeft, wheatLeft;
        int starving;
    };
    ShrinkTo(5);
    // A meal is half a unit of meat or a whole one of wheat. With 1 meat two of the five eat, and
    // the other three take 3 wheat. With 1.75 meat three eat and 0.25 is left; 0.5 wheat is less
    // than a portion, so it stays and two starve.
    for (const Case row : {Case{10, 10, 7.5f, 10, 0}, Case{1, 10, 0, 7, 0}, Case{1.75f, 0.5f, 0.25f, 0.5f, 2}}) {
        SetFood(row.meat, row.wheat);
        notifications.clear();
        People().meals.ConsumeFood(1, 11);
        EXPECT_EQ(Inventory().GetResourceStock().meat, row.meatLeft);
        EXPECT_EQ(Inventory().GetResourceStock().wheat, row.wheatLeft);
        EXPECT_EQ(notifications, row.starving ? std::vector{Text("0260", row.starving)} : std::vector<std::string>{});
    }
}

TEST_F(Food, AtNightOnlyFightersAndDiggersEat)
{
    Prosper();
    StartDigging();
    EXPECT_EQ(People().meals.GetNumberAwakeCitizens(), 5);
    Clock().SetDateTime(1, 22, 0, false);
    EXPECT_EQ(People().meals.GetNumberAwakeCitizens(), 2);
}

TEST_F(Food, WhoeverStarvedLongestIsFedAndTheOthersWeaken)
{
    Meals& meals = People().meals;
    meals.ClearCitizenHealths();
    meals.AddCitizenHealth(50, 2);
    meals.AddCitizenHealth(97, 4);
    meals.AddCitizenHealth(60, 0);

    // The single meal goes to the record with 4 hungry hours, whose health rises from 97 and stops
    // at 100.
    meals.FeedCitizens(1);
    meals.DoStarvationDamage(1);

    // The records now stand with the longest hungry first, not as they were added: 97, 50, 60. The
    // second loses 6 to 8 health and gains an hour, and the third is beyond the one who starves.
    const auto& records = meals.GetCitizenHealths();
    EXPECT_EQ(records[0].GetHealth(), 100);
    EXPECT_EQ(records[0].GetStarvationHours(), 0);
    EXPECT_THAT(records[1].GetHealth(), AllOf(Ge(42), Le(44)));
    EXPECT_EQ(records[1].GetStarvationHours(), 3);
    EXPECT_EQ(records[2].GetHealth(), 60) << "asleep";
}

TEST_F(Food, TheLastDeathEndsTheRunAndIsSavedWithIt)
{
    People().RemoveLastKnifeFighter();
    // The hunter, the lumberjack and the scavenger must be outside when they die, because only
    // there is a tool lost with its owner.
    ASSERT_TRUE(RunUntil([] { return People().safety.NoOfCitizensOutsideBase == 3; }, 14));
    SetFood(0, 0);
    People().meals.ClearCitizenHealths();
    // One point of health each, so a single hour without food kills all five.
    for (int i = 0; i < 5; ++i)
        People().meals.AddCitizenHealth(1, 0);

    People().meals.ConsumeFood(1, 11);
    RunFrames(1);

    EXPECT_THAT(notifications, Contains(Text("0261", 5)));
    EXPECT_THAT(notifications, Contains(Text("0146", 2))) << "the scavenger had no tool to lose";
    // Nothing was saved by hand, so the ended run can only come back if the last death stored it.
    EnterGame();
    EXPECT_TRUE(Controller().IsGameOver);
    EXPECT_TRUE(People().meals.DiedByStarvation);
    EXPECT_EQ(People().GetCitizenCount(), 0);
    EXPECT_EQ(Stats().Deaths.currentValue, 5);
}

TEST_F(Food, OnlyTheBirthsThatThereWasRoomForAreCounted)
{
    ShrinkTo(People().citizenCapacity - 2);
    notifications.clear();
    // Enough progress for three births where two places are free; the third must show up neither
    // in the statistics nor in the message.
    People().births.BirthProgress = 3.5f;
    People().births.UpdateBirthProgress(1, 11);
    EXPECT_EQ(People().GetCitizenCount(), People().citizenCapacity);
    EXPECT_EQ(Stats().Births.currentValue, 2);
    EXPECT_THAT(notifications, ElementsAre(Text("0308", 2)));

    People().births.UpdateBirthProgress(1, 12);
    EXPECT_EQ(People().births.BirthProgress, 0) << "full";
}

TEST_F(Food, AnHourFeedsWhoeverIsThereBeforeSomeoneIsBornInIt)
{
    const int population = People().citizenCapacity - 1;
    ShrinkTo(population);
    // Exactly half a unit of meat for each person present. Were the child born before the meal,
    // one mouth would go without and a hunger message would join the birth.
    SetFood(0.5f * static_cast<float>(population), 0);
    People().births.BirthProgress = 1;
    notifications.clear();
    StrikeHour(11);
    EXPECT_EQ(People().GetCitizenCount(), population + 1);
    EXPECT_EQ(notifications, std::vector{Text("0307")}) << "the child is not yet among those who went hungry";
}

} // namespace

} // namespace corvane::test
