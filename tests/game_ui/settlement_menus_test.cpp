/*
 * Works the menus of the settlement by touch: building, crafting, crates, rubble, resources, jobs
 * and skills. Most tests set stock or buildings up directly, act through buttons, and compare
 * labels or blockers with the game's state. Two recurring checks are that two fingers or two taps
 * cannot spend the same thing twice, and that an open menu follows changes made elsewhere.
 */
#include "game_ui/build/build_menu_controller.h"
#include "game_ui/craft/craft_menu_view.h"
#include "game_ui/people/job_info.h"
#include "game_ui/screen_test.h"
#include "population/skills/skill_system_manager.h"
#include "population/skills/skill_tree.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/plot.h"
#include "settlement/workplaces/rubble.h"

namespace corvane::test {

using BuildMenu = ScreenTest;

TEST_F(BuildMenu, TwoFingersOnTwoBuildingsBuildOne)
{
    Build("Workshop");
    Inventory().GainResources({.wood = 150});
    // The menu is opened from a plot, which is how it learns where to build.
    Buildings().GetFreePlots().front()->ToggleBuildMenu();
    Press("houseCell/constructButton", 0);
    // The second finger is already down on another cell when the first one lifts. Once the first
    // has built, the second must find the menu without a plot.
    Press("farmCell/constructButton", 1);
    Release({0, 1});
    EXPECT_EQ(Buildings().buildingsInConstruction.size(), 1);
    EXPECT_TRUE(IsWorldFree());

    // Calls the handler directly, past the closed menu, to reach the case of no chosen plot. It
    // must log an error and not build.
    BuildMenuController::Instance()->cells.front()->ConstructButtonPressed();
    EXPECT_EQ(TakeLogged("The build menu doesn't know what plot to build on"), 1);
}

TEST_F(BuildMenu, EveryCellOfItAndOfTheCraftMenuNamesTheLevelItNeeds)
{
    struct Case {
        const char* cell;
        std::string requirement;
        bool isBlocked;
    };
    const auto expectCells = [this](std::initializer_list<Case> cases) {
        for (const auto& [cell, requirement, isBlocked] : cases) {
            const std::string path = std::string(cell) + "/requireLevelLabel";
            EXPECT_TRUE(IsShown(path)) << cell;
            EXPECT_EQ(TextOf(path), requirement);
            // The requirement label is expected in either case; only the blocker tells whether the
            // level has been reached.
            EXPECT_EQ(IsShown(std::string(cell) + "/blockerPanel"), isBlocked) << cell;
        }
    };
    Build("Workshop");
    Buildings().GetFreePlots().front()->ToggleBuildMenu();
    expectCells({{"houseCell", Text("0064", 1), false}, {"forgeCell", Text("0064", 3), true}});
    Screen().HideAllMenus();
    Tap("craftMenuButton");
    // The levels lie on both sides of what the workshop offers: 0 and 1 are open, 2 is blocked.
    expectCells({{"axeCell", Text("0065", 0), false},
                 {"knifeCell", Text("0065", 1), false},
                 {"pickaxeCell", Text("0065", 2), true}});
}

using CraftMenu = ScreenTest;

TEST_F(CraftMenu, TwoFingersCannotSpendTheSameScrap)
{
    Build("Workshop");
    // Spending exactly what is in stock empties it, so the 5 scrap gained next are all there is.
    Inventory().UseResources(Inventory().GetResourceStock());
    Inventory().GainResources({.scrap = 5});
    Tap("craftMenuButton");
    Press("axeCell/craftButton", 0);
    Press("knifeCell/craftButton", 1);
    Release({0, 1});
    // The scrap covers one tool, so the sum catches a second one whichever finger came first. The
    // label below then shows that it was the axe.
    EXPECT_EQ(Inventory().GetToolStock(Tool::AXE) + Inventory().GetToolStock(Tool::KNIFE), 1);
    EXPECT_EQ(TextOf("axeCell/inventoryLabel"), "In stock\n1");
}

TEST_F(CraftMenu, ABurningWorkshopBlocksItsRecipes)
{
    Building& workshop = Build("Workshop");
    Tap("craftMenuButton");
    EXPECT_FALSE(IsShown("knifeCell/blockerPanel"));
    // No frame is run after this, so the open menu has to react to the change of state itself. The
    // axe needs level 0 and stays available without a working workshop.
    workshop.SetState(Building::BuildingState::ON_FIRE, 10);
    EXPECT_TRUE(IsShown("knifeCell/blockerPanel"));
    EXPECT_FALSE(IsShown("axeCell/blockerPanel"));
}

TEST(CraftOrder, GoesByWorkshopLevelWithToolsFirst)
{
    // The mark is stored as the cost, which the sort is not expected to look at, and serves to
    // recognise each recipe afterwards.
    const auto needing = [](int level, int mark) { return CraftingItem{Resource::WOOD, mark, level}; };
    // The first list holds the tools. By level, the tool marked 1 and the other recipe marked 2
    // come first, both at level 0, then 3 at level 1 and 4 at level 2.
    const Recipes recipes{{{needing(2, 4)}, {needing(0, 1)}}, {{needing(1, 3)}, {needing(0, 2)}}};
    std::vector<int> marks;
    for (const CraftMenuView::Recipe& recipe : CraftMenuView::InDisplayOrder(recipes))
        marks.push_back(std::visit([](const CraftingItem& item) { return item.resourceCostAmount; }, recipe));
    EXPECT_THAT(marks, testing::ElementsAre(1, 2, 3, 4));
}

using CrateMenu = ScreenTest;

TEST_F(CrateMenu, StaysOpenAfterADropAndPromisesNoBedTwice)
{
    Build("House");
    // Without a free bed, the later comparison with the capacity would hold even if no one had
    // arrived.
    ASSERT_LT(People().GetCitizenCount(), People().citizenCapacity);
    Tap("tacticalMenuButton");
    // The first drop fills the free beds. The second is still counted as a package, but must not
    // take the population above capacity.
    for (int drops = 1; drops <= 2; ++drops) {
        Tap("tier4/chooseButton");
        EXPECT_TRUE(IsShown("tacticalMenu"));
        EXPECT_EQ(Controller().GetTacticalPackages().size(), drops);
        EXPECT_EQ(People().GetCitizenCount(), People().citizenCapacity);
    }
}

using RubbleMenu = ScreenTest;

TEST_F(RubbleMenu, FollowsTheStockAndClosesWhenTheHeapIsCleared)
{
    Rubble& heap = *Buildings().rubbles.front();
    Inventory().UseResources(Inventory().GetResourceStock());
    heap.ToggleRubbleMenu();
    EXPECT_FALSE(IsEnabled("rubbleMenu/confirmButton"));
    // The crew and the shovels are in view before the heap is started.
    EXPECT_TRUE(IsShown("trainButton"));
    EXPECT_EQ(TextOf("shovelCountLabel"), Text("0236", 0));
    EXPECT_EQ(TextOf("numberOfDiggersLabel"), "0");

    // Gains exactly the wood the heap costs, which is enough to enable the confirm button.
    Inventory().GainResources({.meat = 15, .wood = heap.woodCost});
    Tap("rubbleMenu/confirmButton");
    EXPECT_FALSE(IsShown("rubbleMenu/confirmButton"));
    // The heap has been started, but there is no shovel yet, so no digger can be trained.
    EXPECT_FALSE(IsEnabled("trainButton"));
    Inventory().GainTools({.shovels = 1});
    EXPECT_EQ(TextOf("shovelCountLabel"), Text("0236", 1));
    // Leaves one unit of clearing to do, so a single digger finishes well within the limit of 60
    // seconds.
    heap.amountOfClearingDone = heap.clearingRequired - 1;
    Tap("trainButton");
    EXPECT_EQ(TextOf("numberOfDiggersLabel"), "1");

    EXPECT_TRUE(RunUntil([&] { return heap.FinishedClearing; }, 60));
    EXPECT_TRUE(IsWorldFree());
}

using ResourceMenu = ScreenTest;

TEST_F(ResourceMenu, TellsWhatTheNextMealTakesAndWhoGoesHungry)
{
    // By day, four of the five are awake. Nothing eaten is no loss: it has no minus.
    struct Case {
        float meat, wheat;
        const char *meatEaten, *wheatEaten, *hungry;
    };
    // Four awake eating 2 makes half a unit each, so 0.3 is less than one portion and nothing is
    // eaten. The space in front of each percentage matters: "0%" alone would also match the end of
    // "20%" or "100%".
    for (const Case& meal : {Case{6, 0, "-2", "0", " 0%"}, Case{0.5f, 2, "-0.5", "-2", " 20%"},
                             Case{0.3f, 0, "0", "0", " 80%"}, Case{0, 0, "0", "0", " 100%"}}) {
        Inventory().UseResources(Inventory().GetResourceStock());
        Inventory().GainResources({.meat = meal.meat, .wheat = meal.wheat});
        // The menu is never opened here; its labels must follow the stock even while hidden.
        EXPECT_EQ(TextOf("meatSection/consumptionText"), meal.meatEaten);
        EXPECT_EQ(TextOf("wheatSection/consumptionText"), meal.wheatEaten);
        EXPECT_THAT(TextOf("deathProgressText"), testing::EndsWith(meal.hungry));
    }
    EXPECT_EQ(TextOf("citizensAsleepText"), Text("0320"));
}

TEST_F(ResourceMenu, CountsTowardsABirthOnlyWhileThereIsRoom)
{
    EXPECT_EQ(TextOf("birthProgressText"), Text("0291"));
    // The progress is a fraction, so 0.4567 shows as 45.67%. It appears only once the house has
    // made room; before that the label holds a fixed text.
    People().births.LoadBirthProgress(0.4567f);
    Build("House");
    EXPECT_THAT(TextOf("birthProgressText"), testing::HasSubstr(" 45.67% (+"));
}

using JobCards = ScreenTest;

TEST_F(JobCards, EveryRoleHasOneThatLeadsBackToThePeopleMenu)
{
    Tap("peopleMenuButton");
    for (const JobInfo& job : JobInfos()) {
        Tap(FieldName(InfoOf(job.role).className, "InfoButton"));
        EXPECT_EQ(TextOf("jobView/title"), Text(InfoOf(job.role).nameId));
        Tap("jobView/closeButton");
        // The next round taps a button in this menu, so the test stops here if closing a card led
        // elsewhere.
        ASSERT_TRUE(IsShown("peopleMenu"));
    }
}

TEST_F(JobCards, ShowWhatSkillsHaveChanged)
{
    // The value is set directly, without buying a skill, so the card must read the current number
    // and not a fixed text.
    SkillVariables::Get().HunterInventorySize.Value = 77;
    Tap("peopleMenuButton");
    Tap("hunterInfoButton");
    EXPECT_THAT(TextOf("statsText"), testing::HasSubstr("77"));
}

using SkillsMenu = ScreenTest;

TEST_F(SkillsMenu, SellsASkillOnceAndThenOpensThoseAfterIt)
{
    SkillSystemManager& skills = *SkillSystemManager::Instance();
    const int cost = SkillTree::Get().Find("boots_1")->skillPointCost;
    Tap("skillMenuButton");
    RunFor(0.5f);
    // Points for two purchases are given on purpose: a second sale would be affordable and would
    // leave 0 instead of one cost.
    skills.AwardSkillPoints(2 * cost);
    EXPECT_FALSE(IsEnabled("boots_2Button"));

    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap("boots_1Button");
        Tap("unlockButton");
    }
    EXPECT_EQ(TextOf("skillPointsLabel"), std::to_string(cost));
    EXPECT_TRUE(IsShown("purchasedText"));
    EXPECT_TRUE(IsEnabled("boots_2Button"));
}

TEST_F(SkillsMenu, AButtonLooksOpenOrHeldWhateverThePoints)
{
    SkillSystemManager& skills = *SkillSystemManager::Instance();
    const int cost = SkillTree::Get().Find("boots_1")->skillPointCost;
    skills.skillPoints = 0;
    Tap("skillMenuButton");
    RunFor(0.5f);
    const auto& open = dynamic_cast<const Button&>(Find("boots_1Button"));
    EXPECT_TRUE(open.IsInteractable());
    // With 0 points the button is still open to be looked at; price changes neither its style nor
    // whether it can be pressed.
    EXPECT_EQ(open.GetStyle(), ButtonStyle::Confirm) << "too dear";
    skills.AwardSkillPoints(cost);
    EXPECT_EQ(open.GetStyle(), ButtonStyle::Confirm) << "affordable";

    Tap("boots_1Button");
    Tap("unlockButton");
    // The same widget is restyled in place, so the reference taken before the purchase is still
    // good.
    EXPECT_EQ(open.GetStyle(), ButtonStyle::Selected);
}

} // namespace corvane::test
