/*
 * Checks what workplaces make, what limits them and what becomes of their staff and places.
 * Production is mostly tested by finishing a work step by hand, so that one call gives one known
 * amount of goods. The tests about miners, fires and rubble heaps run the stage instead, because
 * there citizens have to find their places and walk to them. The fixture starts from a prosperous
 * settlement, and a helper turns the season to winter for work that depends on it.
 */
#include "defence/walls/wall.h"
#include "economy_test.h"
#include "population/skills/skill_variables.h"
#include "settlement/workplaces/farm.h"
#include "settlement/workplaces/forest.h"
#include "settlement/workplaces/forge.h"
#include "settlement/workplaces/mine.h"
#include "world/seasons/seasons_controller.h"

namespace corvane::test {

class Workplaces : public EconomyTest {
protected:
    Workplaces() { Prosper(); }

    static void BringWinter()
    {
        // The same season goes in twice with no progress, so winter holds at once instead of
        // fading in.
        const int winter = static_cast<int>(SeasonState::WINTER_EASY);
        SeasonsController::Instance()->Load(winter, winter, 0, 0);
    }
};

TEST_F(Workplaces, AFarmGoesThroughFourPhasesInSixteenHarvests)
{
    Farm& farm = Raise<Farm>("Farm");
    Citizen& farmer = Employ(Role::Farmer);
    const auto harvestOneCycle = [&] {
        // Emptying the stock first makes the returned wheat that of this cycle alone.
        SetStock({});
        for (int harvest = 0; harvest < 16; ++harvest) {
            // Integer division groups the sixteen harvests by four: 0 to 3 are phase 0, and 12 to
            // 15 are phase 3. The phase is read before the step, since finishing a step moves the
            // growth on.
            EXPECT_EQ(farm.GetCurrentGrowthPhase(), harvest / 4);
            farm.OnFinishStep(farmer, 0, harvest);
        }
        return Stock().wheat;
    };
    // Each of the four harvests in a phase pays the same, so a full cycle brings 56 wheat. In
    // winter it brings 24, with nothing from the first phase.
    EXPECT_EQ(harvestOneCycle(), 4 * (1 + 2 + 3 + 8));
    BringWinter();
    EXPECT_EQ(harvestOneCycle(), 4 * (0 + 1 + 2 + 3));
    EXPECT_EQ(Stats().FarmsCultivated.currentValue, 2);
}

TEST(Drought, RoundsHalvesToTheEvenYield)
{
    struct Case {
        int normal, worst;
        float severity;
        int yield;
    };
    // Halfway between 8 and 3 lies 5.5, which becomes 6, while 2.5 becomes 2 and 0.5 becomes 0.
    // Rounding halves up would fail the last two cases, and cutting them off would fail the third.
    for (const auto [normal, worst, severity, yield] :
         {Case{8, 3, 0, 8}, Case{8, 3, 1, 3}, Case{8, 3, 0.5f, 6}, Case{3, 2, 0.5f, 2}, Case{1, 0, 0.5f, 0}})
        EXPECT_EQ(Farm::CalculateWheatYieldDueToDrought(normal, worst, severity), yield) << normal << " " << severity;
}

TEST_F(Workplaces, AForgeIsLimitedByScrapItsCapAndTheRoomForBullets)
{
    Forge& forge = Raise<Forge>("Forge");
    const int full = Build("AmmoStore").GetResourceCapacity().bullet2;
    Citizen& smith = Employ(Role::Blacksmith);
    struct Case {
        BulletType type;
        ResourceStruct before, after;
    };
    using enum BulletType;
    for (const auto& [type, before, after] : {
             // Bullet1 takes 3 scrap each, so 29 scrap make 9 and leave 2, and 100 scrap stop at
             // the cap of 10. Bullet3 takes 15 and stops at 2, although 45 would pay for a third.
             // Bullet2 takes 8: 40 scrap would make 5, but there is room for 3, so 24 are spent.
             Case{Bullet1, {.scrap = 29}, {.scrap = 2, .bullet1 = 9}},
             Case{Bullet1, {.scrap = 100}, {.scrap = 70, .bullet1 = 10}},
             Case{Bullet3, {.scrap = 45}, {.scrap = 15, .bullet3 = 2}},
             Case{Bullet3, {.scrap = 14}, {.scrap = 14}},
             Case{Bullet2, {.scrap = 40, .bullet2 = full - 3}, {.scrap = 16, .bullet2 = full}},
             Case{Bullet2, {.scrap = 40, .bullet2 = full}, {.scrap = 40, .bullet2 = full}},
         }) {
        SetStock(before);
        forge.SetBulletProduction(type);
        forge.OnFinishStep(smith, 0, 0);
        EXPECT_EQ(Stock(), after) << before.scrap << " scrap";
    }
    // Counts what was made and not what was in stock, so the bullets put there by the cases are
    // left out.
    EXPECT_EQ(Stats().BulletsMade.currentValue, 9 + 10 + 2 + 3);
}

TEST_F(Workplaces, AMinerIsPaidOnceForEachTripBelow)
{
    Build("Mine");
    Build("StoneStore");
    const Citizen& miner = Employ(Role::Miner);
    // Eight stone come up with each trip.
    for (int trips = 1; trips <= 2; ++trips) {
        // The miner may have no job yet, hence the null check before the loop count is read.
        ASSERT_TRUE(RunUntil([&] { return miner.CurrentJob && miner.CurrentJob->LoopNum == trips; }, 40));
        EXPECT_EQ(Stock().stone, trips * 8);
    }
}

TEST_F(Workplaces, AFireKillsTheStaffAndADemolitionOnlyDismissesThem)
{
    for (const auto& [kind, role] :
         {std::pair{"Farm", Role::Farmer}, std::pair{"Forge", Role::Blacksmith}, std::pair{"Mine", Role::Miner}}) {
        for (const bool burns : {true, false}) {
            Workplace& place = Raise<Workplace>(kind);
            Employ(role);
            // Counted after the hiring, so that only the loss below can change it.
            const int population = People().GetCitizenCount();
            RunFor(6);
            ASSERT_EQ(place.GetWorkerCount(), 1) << kind;

            if (burns) {
                place.SetState(Building::BuildingState::ON_FIRE, 0.5f);
                EXPECT_FALSE(place.HasJobVacancy(nullptr));
                // Only the burning mine drops to no places at all; the farm and the forge keep
                // theirs but offer no vacancy.
                EXPECT_EQ(place.GetJobCapacity() == 0, role == Role::Miner);
            } else {
                Buildings().DestroyBuilding(&place, false);
            }
            RunFrames(1);
            EXPECT_EQ(People().Count(role), 0) << kind;
            // The flag counts as 1 or 0: a fire costs one citizen, a demolition none.
            EXPECT_EQ(People().GetCitizenCount(), population - burns) << kind;
            RunFor(1);
        }
    }
}

TEST_F(Workplaces, AForestTripIsAsLongAsItTakesToFillTheLoad)
{
    SkillVariables& skills = SkillVariables::Get();
    // The skills are one shared object, so a copy is kept and put back at the end. Otherwise the
    // load sizes set here would reach later tests.
    const SkillVariables unskilled = skills;
    skills.LumberjackInventorySize.Value = 10;
    skills.HunterInventorySize.Value = 3;
    skills.ScavangerInventorySize.Value = 2.5f;
    const auto trip = [](Role role) {
        // Takes the first citizen of the role, so the settlement must already have one for each
        // role asked about.
        const JobSteps steps = Forest::Instance()->CreateJob(*People().GetCitizens(role).front())->GetJobSteps();
        EXPECT_EQ(steps.front().position, steps.back().position);
        return std::pair(static_cast<int>(steps.size()), steps.front().milliseconds);
    };

    EXPECT_EQ(trip(Role::Lumberjack), std::pair(3, 3000));
    EXPECT_EQ(trip(Role::Scavenger), std::pair(6, 3000));
    EXPECT_EQ(trip(Role::Hunter), std::pair(3, 2400));
    BringWinter();
    EXPECT_EQ(trip(Role::Hunter), std::pair(3, 6405));
    EXPECT_EQ(Forest::Instance()->CreateJob(*People().GetCitizens(Role::KnifeFighter).front()), nullptr);
    skills = unskilled;
}

TEST_F(Workplaces, AClearedHeapFreesItsPlotsRaisesItsWallAndOpensItsNeighbour)
{
    Build("StoneStore");
    Rubble& heap = *Buildings().rubbles.front();
    const auto openHeaps = [] { return std::ranges::count_if(Buildings().rubbles, &Rubble::canClear); };
    const auto openBefore = openHeaps();
    const std::size_t plotsBefore = Buildings().GetFreePlots().size();
    int closedMenus = 0;
    Buildings().rubbleCleared.Add(&Scene(), [&] { ++closedMenus; });

    Inventory().GainResources({.wood = heap.woodCost});
    heap.IncreaseJobCapacity();
    heap.IncreaseJobCapacity();
    // Places alone do not invite diggers: the heap has two by now, but clearing has not begun.
    EXPECT_FALSE(heap.HasJobVacancy(nullptr));
    heap.BeginClearing();
    EXPECT_EQ(Stock().wood, 0);
    // One short of the end, so that the diggers finish the heap well within the time allowed.
    heap.amountOfClearingDone = heap.clearingRequired - 1;
    Employ(Role::Digger);
    Employ(Role::Digger);
    ASSERT_TRUE(RunUntil([&] { return heap.FinishedClearing; }, 40));

    EXPECT_EQ(Buildings().builtWalls.size(), 2);
    EXPECT_EQ(Buildings().builtWalls.back()->level, 1);
    EXPECT_GT(Buildings().GetFreePlots().size(), plotsBefore);
    EXPECT_GT(openHeaps(), openBefore);
    EXPECT_EQ(Inventory().GetToolStock(Tool::SHOVEL), 2);
    EXPECT_THAT(Stock().stone, testing::AllOf(testing::Ge(10), testing::Le(40)));
    EXPECT_EQ(closedMenus, 1);
    // Other heaps are open by now, but a heap draws diggers only once its clearing has begun.
    EXPECT_EQ(Buildings().GetDiggerJobLocation(), nullptr);
}

TEST_F(Workplaces, ADeadDiggersPlaceDrawsNobodyFromAnotherHeap)
{
    Rubble& first = *Buildings().rubbles[0];
    Rubble& second = *Buildings().rubbles[1];
    const auto sendDigger = [](Rubble& heap) -> Citizen& {
        heap.BeginClearing();
        heap.IncreaseJobCapacity();
        return Employ(Role::Digger);
    };
    People().RemoveCitizen(&sendDigger(first), true, false);
    RunFrames(1);

    sendDigger(second);
    // Both heaps had one place. The dead digger's place must go with him, or the new digger could
    // be sent to the first heap.
    EXPECT_EQ(first.GetDiggerCount(), 0);
    ASSERT_EQ(second.GetDiggerCount(), 1);

    People().RemoveCitizen(second.RemoveDigger());
    second.DecreaseJobCapacity();
    RunFrames(1);
    EXPECT_EQ(second.jobCapacity, 0) << "one who is sent away gives up one place, not two";
}

} // namespace corvane::test
