#include "../population_test.h"
#include "defence/walls/wall_gate.h"
#include "engine/data/archive.h"
#include "population/citizens/citizen_navigation.h"
#include "population/jobs/job.h"
#include "population/roles/lumberjack.h"
#include "population/skills/skill_system_manager.h"
#include "population/skills/skill_tree.h"
#include "settlement/workplaces/rubble.h"

namespace corvane::test {

namespace {

using StoredPeople = PopulationTest;

CitizenModel& StoredAs(SaveFileModel& slot, std::string_view className)
{
    return *std::ranges::find(slot.citizenManagerModel.citizens, className, &CitizenModel::citizenType);
}

/// What no load may change: who there is, where, in which bed and with what in their hands.
std::string Census()
{
    CitizenManagerModel record;
    record.Save();
    for (CitizenModel& citizen : record.citizens)
        citizen = {.citizenType = citizen.citizenType,
                   .xPos = citizen.xPos,
                   .yPos = citizen.yPos,
                   .isOutsideCorvane = citizen.isOutsideCorvane,
                   .SleepLocationIndex = citizen.SleepLocationIndex,
                   .scrapHeld = citizen.scrapHeld,
                   .woodHeld = citizen.woodHeld,
                   .meatHeld = citizen.meatHeld};
    return engine::ToJson(record);
}

TEST_F(StoredPeople, ALoadAtAnyMomentOfTheDayLosesNothingAndEveryoneGoesBackToWork)
{
    EmployEveryRole();
    while (Clock().currentDay == 1 || Clock().currentHour < 9) {
        RunFor(7.3f);
        const std::string census = Census();
        const ToolStruct tools = Inventory().GetToolStock();
        const int outside = People().safety.NoOfCitizensOutsideBase;
        Buildings().gate->SetCurrentHealth(Buildings().gate->GetMaxHealth() / 2);

        SaveAndLoad();

        SCOPED_TRACE(testing::Message() << "at " << Clock().currentHour << ":00");
        ASSERT_FALSE(Controller().IsGameOver);
        ASSERT_EQ(Census(), census);
        ASSERT_EQ(Inventory().GetToolStock(), tools);
        ASSERT_EQ(People().safety.NoOfCitizensOutsideBase, outside);
    }
    ASSERT_TRUE(RunUntil([] { return People().IsSafeAndDay(); }, 100));
    for (const Citizen* citizen : People().GetCitizens()) {
        const auto hasWorked = [=] { return citizen->CurrentJob && citizen->CurrentJob->StepsCompleted > 0; };
        const auto isRepairing = [=] { return citizen->role == Role::Worker && citizen->IsWorking; };
        EXPECT_TRUE(citizen->role == Role::KnifeFighter || RunUntil([&] { return hasWorked() || isRepairing(); }, 45))
            << InfoOf(citizen->role).className;
    }
}

TEST_F(StoredPeople, AResumedJobIsWorkedOnceEvenIfWorkIsCalledAgain)
{
    Prosper();
    StartDigging();
    ASSERT_TRUE(RunUntil([] { return Buildings().rubbles[0]->amountOfClearingDone == 1; }, 30));
    RunFor(6);
    SaveAndLoad();
    RunFor(1);

    First(Role::Digger).OnTurnNight();
    RunFor(20);

    EXPECT_EQ(Buildings().rubbles[0]->amountOfClearingDone, 2);
    EXPECT_EQ(First(Role::Digger).CurrentJob->StepsCompleted, 2);
    EXPECT_EQ(TakeLogged("without being at the step position"), 0);
}

TEST_F(StoredPeople, ASkilledCarrierOnItsWayHomeKeepsItsWholeLoadAndDeliversItFirst)
{
    SkillSystemManager::Instance()->AttainSkill(*SkillTree::Get().Find("timber_1"), false, false);
    People().RemoveLastLumberjack();
    People().AddLumberjack();
    Inventory().UseResources({.wood = Inventory().GetResourceStock().wood});
    ASSERT_TRUE(RunUntil([] { return Stats().TreesChopped.currentValue == 1; }, 60));
    const int load = First<Lumberjack>(Role::Lumberjack).GetWoodHeld();
    ASSERT_GT(load, SkillTree::Get().skillBases.LumberjackInventorySize.Value);

    SaveAndLoad();

    ASSERT_TRUE(RunUntil([] { return First(Role::Lumberjack).IsWorking; }, 30));
    EXPECT_EQ(Inventory().GetResourceStock().wood, load);
}

TEST_F(StoredPeople, WhoeverHasABedWorkplaceOrStepThatDoesNotExistComesBackWithoutIt)
{
    EmployEveryRole();
    RunFor(10);
    const int population = People().GetCitizenCount();

    LoadEdited([](SaveFileModel& slot) {
        StoredAs(slot, "Hunter").SleepLocationIndex = 99;
        StoredAs(slot, "Lumberjack").currentJob->CurrentStep = 99;
        StoredAs(slot, "Scavenger").currentJob->JobSteps.clear();
        StoredAs(slot, "Farmer").buildingIndex = 99;
        StoredAs(slot, "Miner").currentJob->CurrentStep = -1;
        StoredAs(slot, "Blacksmith").buildingGroupIndex.reset();
        StoredAs(slot, "Worker").buildingID = 99;
        StoredAs(slot, "Digger").currentJob->JobSteps.clear();
        StoredAs(slot, "KnifeFighter").citizenState = 99;
    });

    EXPECT_EQ(TakeLogged("Sleep location index is out of bounds"), 1);
    EXPECT_EQ(TakeLogged("Farm not found"), 1);
    EXPECT_EQ(People().GetCitizenCount(), population);
    for (const Citizen* citizen : People().GetCitizens()) {
        EXPECT_TRUE(citizen->CurrentSleepLocation) << InfoOf(citizen->role).className;
        EXPECT_EQ(citizen->IsWorking, citizen->role != Role::KnifeFighter) << InfoOf(citizen->role).className;
    }
    RunFor(20);
}

TEST_F(StoredPeople, ADiggerWhoseHeapDoesNotExistHandsInItsShovelAndStaysOn)
{
    Prosper();
    StartDigging();
    RunFor(5);
    const int population = People().GetCitizenCount();
    const int shovels = Inventory().GetToolStock(Tool::SHOVEL);

    LoadEdited([](SaveFileModel& slot) { StoredAs(slot, "Digger").buildingID = 99; });

    EXPECT_EQ(People().GetDiggerCount(), 1);
    EXPECT_TRUE(RunUntil([] { return People().GetDiggerCount() == 0; }, 10));
    EXPECT_EQ(People().GetCitizenCount(), population);
    EXPECT_EQ(Inventory().GetToolStock(Tool::SHOVEL), shovels + 1);
}

TEST(PopulationRecord, RefusesWhatNoGameCouldHaveWritten)
{
    for (const char* body : {R"({"unassignedCitizens": -1})", R"({"citizens": [{"xPos": 1e30}]})",
                             R"({"citizens": [{"currentJob": {"JobSteps": [{"time": -5}]}}]})",
                             R"({"citizenHealths": [{"starvationHours": 2147483647}]})"})
        EXPECT_THROW(engine::FromJson<CitizenManagerModel>(body, "save1"), engine::FileError) << body;
}

} // namespace

} // namespace corvane::test
