/*
 * Opens the upgrade menu on different buildings and checks that it shows what fits each one, and
 * that it follows the building when it burns, is destroyed, is damaged or is upgraded. Effects are
 * checked both on the widgets and on the game's own state, such as levels, statistics and fighter
 * targets.
 */
#include "core/stats/stats_manager.h"
#include "defence/walls/wall_gate.h"
#include "game_ui/screen_test.h"
#include "settlement/housing/base.h"
#include "settlement/workplaces/forge.h"

namespace corvane::test {

class UpgradeMenu : public ScreenTest {
protected:
    void Open(Building& building)
    {
        Screen().HideAllMenus();
        building.ToggleUpgradeMenu();
    }
};

TEST_F(UpgradeMenu, ShowsWhatBelongsToEachKindAndNothingLeftOverFromTheLast)
{
    struct Case {
        Building& building;
        bool bullets, fighters, demolish, baseNotice, upgrade;
    };
    // The buildings go up as the list is evaluated, so all of them stand before the first menu
    // opens. The House at 99 is the case with no further level: the label for the highest level
    // takes the place of its upgrade button.
    for (const Case& shown : {Case{Build("Forge"), true, false, true, true, true},
                              Case{Build("House", 99), false, false, true, false, false},
                              Case{*Buildings().gate, false, true, false, false, true},
                              Case{Buildings().GetMainBase(), false, false, false, false, true}}) {
        SCOPED_TRACE(shown.building.GetName());
        Open(shown.building);
        EXPECT_EQ(IsShown("forgeBulletSection"), shown.bullets);
        EXPECT_EQ(IsShown("wallTargetAmountSection"), shown.fighters);
        EXPECT_EQ(IsShown("demolishButton"), shown.demolish);
        EXPECT_EQ(IsShown("baseLevelRequiredLabel"), shown.baseNotice);
        EXPECT_EQ(IsShown("upgradeButton"), shown.upgrade);
        EXPECT_EQ(IsShown("maxLevelLabel"), !shown.upgrade);
    }
}

TEST_F(UpgradeMenu, ClosesWithItsConfirmationWhenTheBuildingBurnsDown)
{
    Building& house = Build("House");
    Open(house);
    Tap("demolishButton");
    ASSERT_TRUE(IsShown("popup"));
    // The fire lasts half a second and the run below a full one, so the house is gone while its
    // confirmation is still unanswered.
    house.SetState(Building::BuildingState::ON_FIRE, 0.5f);
    RunFor(1);
    EXPECT_FALSE(IsShown("popup"));
    EXPECT_FALSE(IsShown("upgradeMenu"));
    EXPECT_TRUE(IsWorldFree());
    // Burning down must not count as a demolition, nor carry out the one waiting for an answer.
    EXPECT_EQ(StatsManager::Instance()->BuildingsDemolished.currentValue, 0);
}

TEST_F(UpgradeMenu, LeavesThePauseMenuOpenWhenItsBuildingGoesAsTheRunIsPaused)
{
    Building& house = Build("House");
    Open(house);
    Controller().PauseGame(false);
    // The building goes after the pause menu has opened. The upgrade menu must close by itself
    // without taking the pause menu along.
    Buildings().DestroyBuilding(&house, true);
    Step();
    EXPECT_FALSE(IsShown("upgradeMenu"));
    EXPECT_TRUE(IsShown("pauseMenu"));
}

TEST_F(UpgradeMenu, ADoubleTapBuysNoMoreThanTheStockCovers)
{
    Build("Workshop");
    Base& base = Buildings().GetMainBase();
    Inventory().UseResources(Inventory().GetResourceStock());
    Open(base);
    EXPECT_FALSE(IsEnabled("upgradeButton"));

    // Gains the price of exactly one upgrade, so the second tap finds nothing left to pay with and
    // the base stops at level 2.
    Inventory().GainResources(base.GetNextLevelProperties().resourceCost);
    Tap("upgradeButton");
    Tap("upgradeButton");
    EXPECT_EQ(base.level, 2);
    EXPECT_EQ(StatsManager::Instance()->BuildingsUpgraded.currentValue, 1);
    EXPECT_EQ(TextOf("current/levelLabel"), "Level 2");
}

TEST_F(UpgradeMenu, ChoosesAForgesBullet)
{
    // The cast is unchecked and relies on Build returning a Forge for this name.
    auto& forge = static_cast<Forge&>(Build("Forge"));
    Open(forge);
    Tap("bullet3Cell");
    EXPECT_EQ(forge.currentBulletType, BulletType::Bullet3);
}

TEST_F(UpgradeMenu, FollowsAWallsHealthAndMovesItsFighters)
{
    Wall& wall = *Buildings().gate;
    Open(wall);
    const std::string unhurt = TextOf("current/description");
    wall.DamageWall(7);
    // No frame runs between the damage and this check, so the text has to change with the wall's
    // health at once.
    EXPECT_NE(TextOf("current/description"), unhurt);

    EXPECT_FALSE(IsEnabled("wallTargetIncreaseButton"));
    // Takes the target from 1 to 0, which frees one fighter and disables a further decrease. The
    // increase then brings it back to 1.
    Tap("wallTargetDecreaseButton");
    EXPECT_THAT(TextOf("wallUnassignedNumberLabel"), testing::EndsWith(": 1"));
    EXPECT_FALSE(IsEnabled("wallTargetDecreaseButton"));
    Tap("wallTargetIncreaseButton");
    EXPECT_EQ(wall.knifeFighterTarget, 1);
}

} // namespace corvane::test
