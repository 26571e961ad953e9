/*
 * Puts a settlement's people through a save and a load and compares what comes back. Untouched
 * saves must return the same census, tools and outside count, after which everyone gets back to
 * work. Edited saves fall into two groups: a lost job or workplace is made good on load, while a
 * value outside its range stops the load with a FileError. Most tests first fill the settlement
 * and let it run, so that jobs are under way when the slot is written; the last one only parses
 * JSON and needs no game.
 */
#include "../population_test.h"
#include "core/flow/game_start_info.h"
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

// Gives the first citizen of that type as a reference into the slot, so edits made through it end
// up in the body that is stored. The slot must hold such a citizen, because the search result is
// dereferenced directly.
CitizenModel& StoredAs(SaveFileModel& slot, std::string_view className)
{
    return *std::ranges::find(slot.citizenManagerModel.citizens, className, &CitizenModel::citizenType);
}

/// What no load may change: who there is, where, in which bed and with what in their hands.
std::string Census()
{
    CitizenManagerModel record;
    record.Save();
    // Each citizen is rebuilt from the fields named here and everything else falls back to its
    // default. Job progress, for one, may therefore differ between two equal censuses, while the
    // manager's own fields are still compared in full.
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
    // Goes on through the first day and the night until a pass ends at 9:00 or later on the second
    // day, so the saves fall among work, the way home, sleep and the morning.
    while (Clock().currentDay == 1 || Clock().currentHour < 9) {
        RunFor(7.3f);
        // The census, the tools and the outside count are all taken before the save, with no time
        // running in between; otherwise people would have moved on and the comparison would fail
        // without any loss.
        const std::string census = Census();
        const ToolStruct tools = Inventory().GetToolStock();
        const int outside = People().safety.NoOfCitizensOutsideBase;
        // A gate at half health gives the worker something to repair, which is why repairing is
        // accepted below in place of a completed step.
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
        // Having a job is not enough, since a restored job could stand still; at least one of its
        // steps must have been completed.
        const auto hasWorked = [=] { return citizen->CurrentJob && citizen->CurrentJob->StepsCompleted > 0; };
        const auto isRepairing = [=] { return citizen->role == Role::Worker && citizen->IsWorking; };
        // Knife fighters are exempt and cost no waiting, as the left side already decides. The
        // others are waited for in turn, so the time spent on one also lets the rest get ahead.
        EXPECT_TRUE(citizen->role == Role::KnifeFighter || RunUntil([&] { return hasWorked() || isRepairing(); }, 45))
            << InfoOf(citizen->role).className;
    }
}

TEST_F(StoredPeople, AResumedJobIsWorkedOnceEvenIfWorkIsCalledAgain)
{
    Prosper();
    StartDigging();
    ASSERT_TRUE(RunUntil([] { return Buildings().rubbles[0]->amountOfClearingDone == 1; }, 30));
    // Moves the digger past the first finished clearing, so that the save catches it with later
    // work already begun.
    RunFor(6);
    SaveAndLoad();
    RunFor(1);

    // The load has already set the digger to work again, and this call asks for it a second time.
    // With one clearing done before the save, the heap and the job must both arrive at exactly 2;
    // a step worked twice would carry them further or log the complaint checked below.
    First(Role::Digger).OnTurnNight();
    RunFor(20);

    EXPECT_EQ(Buildings().rubbles[0]->amountOfClearingDone, 2);
    EXPECT_EQ(First(Role::Digger).CurrentJob->StepsCompleted, 2);
    EXPECT_EQ(TakeLogged("without being at the step position"), 0);
}

TEST_F(StoredPeople, ASkilledCarrierOnItsWayHomeKeepsItsWholeLoadAndDeliversItFirst)
{
    SkillSystemManager::Instance()->AttainSkill(*SkillTree::Get().Find("timber_1"), false, false);
    // Releases the lumberjack and trains one anew after the skill is attained, so that the one
    // under test starts out with the larger load in force.
    People().RemoveLastLumberjack();
    People().AddLumberjack();
    // Empties the wood store, so that whatever lies in it at the end can only be the load brought
    // home.
    Inventory().UseResources({.wood = Inventory().GetResourceStock().wood});
    ASSERT_TRUE(RunUntil([] { return Stats().TreesChopped.currentValue == 1; }, 60));
    const int load = First<Lumberjack>(Role::Lumberjack).GetWoodHeld();
    // The load must exceed the base size, or the test could not tell a load kept whole from one
    // cut back to that base.
    ASSERT_GT(load, SkillTree::Get().skillBases.LumberjackInventorySize.Value);

    SaveAndLoad();

    ASSERT_TRUE(RunUntil([] { return First(Role::Lumberjack).IsWorking; }, 30));
    EXPECT_EQ(Inventory().GetResourceStock().wood, load);
}

TEST_F(StoredPeople, WhoeverHasAWorkplaceOrStepsThatAreGoneComesBackWithoutThem)
{
    EmployEveryRole();
    RunFor(10);
    const int population = People().GetCitizenCount();

    LoadEdited([](SaveFileModel& slot) {
        // Three different losses: the scavenger and the digger keep a job that has no steps, and
        // the farmer is pointed at the blacksmith's plot, where no farm stands. Both indices have
        // to be copied, as together they name the plot.
        StoredAs(slot, "Scavenger").currentJob->JobSteps.clear();
        StoredAs(slot, "Farmer").buildingIndex = StoredAs(slot, "Blacksmith").buildingIndex;
        StoredAs(slot, "Farmer").buildingGroupIndex = StoredAs(slot, "Blacksmith").buildingGroupIndex;
        StoredAs(slot, "Digger").currentJob->JobSteps.clear();
    });

    EXPECT_EQ(TakeLogged("Farm not found"), 1);
    EXPECT_EQ(People().GetCitizenCount(), population);
    for (const Citizen* citizen : People().GetCitizens()) {
        EXPECT_TRUE(citizen->CurrentSleepLocation) << InfoOf(citizen->role).className;
        // Even those whose steps were emptied must be at work straight after the load, so they
        // cannot simply be left idle.
        EXPECT_EQ(citizen->IsWorking, citizen->role != Role::KnifeFighter) << InfoOf(citizen->role).className;
    }
    RunFor(20);
}

TEST_F(StoredPeople, ABedPlaceStepOrStatePastTheEndOfItsListIsRefused)
{
    EmployEveryRole();
    RunFor(10);
    struct Case {
        const char* role;
        std::function<void(CitizenModel&)> edit;
        // Part of the message that the error must carry, so that a case cannot pass because some
        // other check refused the slot.
        const char* field;
    };
    const Case cases[] = {
        {"Hunter", [](CitizenModel& c) { c.SleepLocationIndex = 99; }, "citizens holds a bed beyond"},
        {"Hunter", [](CitizenModel& c) { c.SleepLocationIndex = -2; }, "SleepLocationIndex is no bed"},
        {"Lumberjack", [](CitizenModel& c) { c.currentJob->CurrentStep = 99; }, "CurrentStep is no step"},
        {"Miner", [](CitizenModel& c) { c.currentJob->CurrentStep = -1; }, "CurrentStep is no step"},
        {"Farmer", [](CitizenModel& c) { c.buildingIndex = 99; }, "buildingIndex is no plot"},
        {"Blacksmith", [](CitizenModel& c) { c.buildingGroupIndex.reset(); }, "buildingIndex must be given"},
        {"Worker", [](CitizenModel& c) { c.buildingID = 99; }, "buildingID is no wall section"},
        {"Digger", [](CitizenModel& c) { c.buildingID = 99; }, "buildingID is no rubble heap"},
        {"KnifeFighter", [](CitizenModel& c) { c.citizenState = 99; }, "citizenState is no state"},
        {"Lumberjack", [](CitizenModel& c) { c.woodHeld = -1; }, "woodHeld must not be negative"},
    };
    // Each case edits its own copy of this one good save, so the damage of one case never reaches
    // the next.
    const SaveFileModel stored = Saved();
    for (const auto& [role, edit, field] : cases) {
        SCOPED_TRACE(field);
        SaveFileModel slot = stored;
        edit(StoredAs(slot, role));
        StoreBody(engine::ToJsonAsItStands(slot));
        EXPECT_THAT([this] { EnterGame(); }, testing::ThrowsMessage<engine::FileError>(testing::HasSubstr(field)));
        // The refusal has to come before the bad index is used; a lookup that had already failed
        // would have left one of these messages.
        EXPECT_EQ(TakeLogged("out of bounds") + TakeLogged("not found"), 0);
        // Enters the game from another slot after the refused load, so that the next case does not
        // start from a half-entered one, and then turns back to the first slot.
        GameStartInfo::SAVE_NUM = 2;
        EnterGame();
        GameStartInfo::SAVE_NUM = 1;
    }
}

TEST_F(StoredPeople, ADiggerWithoutAJobHandsInItsShovelAndStaysOn)
{
    Prosper();
    StartDigging();
    RunFor(5);
    const int population = People().GetCitizenCount();
    // Counted while the digger holds a shovel, hence the one more expected at the end.
    const int shovels = Inventory().GetToolStock(Tool::SHOVEL);

    LoadEdited([](SaveFileModel& slot) { StoredAs(slot, "Digger").currentJob.reset(); });

    // The digger is still in its role right after the load and gives it up only once time runs.
    // The population stays the same, so it is released and not sent away.
    EXPECT_EQ(People().GetDiggerCount(), 1);
    EXPECT_TRUE(RunUntil([] { return People().GetDiggerCount() == 0; }, 10));
    EXPECT_EQ(People().GetCitizenCount(), population);
    EXPECT_EQ(Inventory().GetToolStock(Tool::SHOVEL), shovels + 1);
}

TEST(PopulationRecord, RefusesWhatNoGameCouldHaveWritten)
{
    // One bad value per body, at different depths. The last is the largest 32-bit int: it can be
    // read as a number, yet counting one more hour of hunger would overflow it.
    for (const char* body : {R"({"unassignedCitizens": -1})", R"({"citizens": [{"xPos": 1e30}]})",
                             R"({"citizens": [{"currentJob": {"JobSteps": [{"time": -5}]}}]})",
                             R"({"citizenHealths": [{"starvationHours": 2147483647}]})"})
        EXPECT_THROW(engine::FromJson<CitizenManagerModel>(body, "save1"), engine::FileError) << body;
}

} // namespace

} // namespace corvane::test
