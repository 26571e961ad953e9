/*
 * Binds the upgrade view to one live building and adds the sections for forges and walls.
 * SetBuildingInFocus is the way in: it picks the sections for the type, draws the level from the
 * template, then lets RefreshMenu lay live values over that. Inventory changes run RefreshMenu
 * again, and a wall's health changes redraw its description. Button handlers act on the building
 * or its manager first and then redraw from the result. Each frame OnLateUpdate checks that the
 * building still exists.
 */
#include "game_ui/upgrade/upgrade_menu_controller.h"

#include "core/constants/global_variables.h"
#include "core/kit/resource_cost_box.h"
#include "core/stats/stats_manager.h"
#include "defence/walls/wall.h"
#include "game_ui/game_ui_controller.h"
#include "game_ui/overlays/pop_up_menu_controller.h"
#include "game_ui/parts/stepper.h"
#include "game_ui/theme/building_menus_theme.h"
#include "game_ui/upgrade/bullet_section_cell.h"
#include "population/roster/citizen_manager.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/housing/base.h"
#include "settlement/inventory/inventory_manager.h"
#include "settlement/workplaces/forge.h"

namespace corvane {

using namespace Theme::Upgrade;

namespace {

/// In the order of BulletType.
constexpr std::array BULLET_COSTS = {GlobalVariables::BULLET_1_COST, GlobalVariables::BULLET_2_COST,
                                     GlobalVariables::BULLET_3_COST};

} // namespace

// The view's constructor has already run, so sections and both buttons exist to be extended and
// bound here.
UpgradeMenuController::UpgradeMenuController()
{
    BuildBulletSection();
    BuildWallSection();
    upgradeButton->onPress.Add(this, &UpgradeMenuController::UpgradeButtonPressed);
    demolishButton->onPress.Add(this, &UpgradeMenuController::DemolishButtonPressed);
}

void UpgradeMenuController::BuildBulletSection()
{
    Panel& section = sections->Append<Panel>("forgeBulletSection", SECTION, Theme::Panels::HOLLOW);
    forgeBulletSection = &section;
    section.Contents().Append<Label>("", BULLET_HEADING, Text("upgrade.makes"), Theme::HEADING, Align::Centre);
    for (std::size_t i = 0; i < BULLET_COSTS.size(); ++i) {
        // The index doubles as the enum value, so cell 0 is the first bullet and is named
        // bullet1Cell. RefreshBulletSection makes the same cast, so the cells must stay in this
        // order.
        const auto bullet = static_cast<BulletType>(i);
        auto& cell =
            section.Contents().Append<BulletSectionCell>(fmt::format("bullet{}Cell", i + 1), Theme::GROW, bullet);
        cell.SetCostLabel(BULLET_COSTS[i]);
        // The bullet is captured by value because the loop variable is gone by the time the button
        // is pressed.
        cell.onPress.Add(this, [this, bullet] { SwitchProduction(bullet); });
        bulletCells.push_back(&cell);
    }
}

void UpgradeMenuController::BuildWallSection()
{
    Panel& section = sections->Append<Panel>("wallTargetAmountSection", SECTION, Theme::Panels::HOLLOW);
    wallTargetAmountSection = &section;
    const Stepper::Names names{"wallTargetDecreaseButton", "wallTargetNumberLabel", "wallTargetIncreaseButton"};
    const Crew crew = AppendCrew(section.Contents(), Sprite::Named("figures/knife_fighter#idle_0"),
                                 Text("upgrade.knifeFighters"), "wallUnassignedNumberLabel", names);
    wallUnassignedNumberLabel = &crew.note;
    wallTarget = &crew.stepper;
    wallTarget->plusButton.onPress.Add(this, &UpgradeMenuController::TargetIncreaseButtonPressed);
    wallTarget->minusButton.onPress.Add(this, &UpgradeMenuController::TargetDecreaseButtonPressed);
}

void UpgradeMenuController::OnStart()
{
    // This fires whether or not the menu is in use. RefreshMenu returns at once when there is no
    // building in focus.
    InventoryManager::Instance()->AddOnInventoryChangeListener(this, &UpgradeMenuController::RefreshMenu, true);
}

void UpgradeMenuController::OnLateUpdate()
{
    // hasFocus stays true when the building goes, while Focus turns null, and that pair means the
    // menu has outlived its building. Clearing the focus below resets the flag, so the menus are
    // hidden once and not every frame.
    if (!hasFocus || Focus())
        return;
    // Closing every menu would take a pause menu with it, and leave no way to resume.
    GameUIController::Instance()->HideMenu({PopUpMenuController::Instance(), this});
    SetBuildingInFocus(nullptr);
}

Building* UpgradeMenuController::Focus() const
{
    return buildingInFocus && !buildingInFocus->IsDestroyed() ? buildingInFocus.Get() : nullptr;
}

void UpgradeMenuController::SetBuildingInFocus(Building* building)
{
    // The old wall is let go before the reference is overwritten. UpgradeButtonPressed focuses the
    // same building again, and without this a wall would gain one more listener with each upgrade.
    if (Wall* wall = buildingInFocus.As<Wall>())
        wall->healthChanged.Remove(this);
    buildingInFocus = building;
    hasFocus = building != nullptr;
    if (!building)
        return;
    if (Wall* wall = buildingInFocus.As<Wall>())
        wall->healthChanged.Add(this, &UpgradeMenuController::RefreshCurrentDescription);

    // These need buildingInFocus to be set already, since the section refreshes read it.
    // RefreshMenu comes last because it replaces the template's descriptions and plain cost with
    // the building's own.
    DoBuildingTypeChecks(*building);
    ShowLevel(building->GetTemplate(), building->level);
    RefreshMenu();
}

void UpgradeMenuController::DoBuildingTypeChecks(const Building& building)
{
    const bool isWall = dynamic_cast<const Wall*>(&building) != nullptr;
    SetForgeModeActive(dynamic_cast<const Forge*>(&building) != nullptr);
    SetWallModeActive(isWall);
    // Walls and the base cannot be demolished from this menu.
    if (isWall || dynamic_cast<const Base*>(&building))
        HideDemolishButton();
    else
        ShowDemolishButton();
}

void UpgradeMenuController::SetForgeModeActive(bool forgeMode)
{
    forgeBulletSection->SetActive(forgeMode);
    RefreshSectionsRow();
    RefreshBulletSection();
}

void UpgradeMenuController::SetWallModeActive(bool wallMode)
{
    wallTargetAmountSection->SetActive(wallMode);
    RefreshSectionsRow();
    RefreshWallTargetSection();
}

void UpgradeMenuController::RefreshSectionsRow()
{
    sections->SetActive(forgeBulletSection->IsActiveSelf() || wallTargetAmountSection->IsActiveSelf());
}

void UpgradeMenuController::RefreshMenu()
{
    const Building* building = Focus();
    if (!building)
        return;
    RefreshCurrentDescription();
    workshopRequiredLabel->SetActive(!building->IsMaxLevel() && BuildingsManager::Instance()->GetWorkshopLevel() == 0);
    // At the top level there are no next properties to read, and the view has hidden the widgets
    // that would show them.
    if (!building->IsMaxLevel())
        RefreshNextLevel(*building);
    RefreshWallTargetSection();
    RefreshBulletSection();
}

void UpgradeMenuController::RefreshNextLevel(const Building& building)
{
    SetNextDescription(building.GetNextLevelDescription());
    // Only the display is switched here. SetBaseLevelRequiredBlockerActive would also set the
    // button by base level alone, whereas CanUpgrade has the final say on the next line.
    ShowBaseLevelRequirement(!building.EnoughLevelToUpgrade());
    upgradeButton->SetInteractable(building.CanUpgrade());
    costBox->UpdateCost(building.GetNextLevelProperties().resourceCost,
                        InventoryManager::Instance()->GetResourceStock());
}

void UpgradeMenuController::RefreshCurrentDescription()
{
    if (const Building* building = Focus())
        SetCurrentDescription(building->GetCurrentLevelDescription());
}

void UpgradeMenuController::RefreshWallTargetSection()
{
    const Wall* wall = buildingInFocus.As<Wall>();
    if (!wall)
        return;
    wallTarget->SetCount(wall->knifeFighterTarget);
    wallUnassignedNumberLabel->SetText(
        fmt::format("{}: {}", Text("0265"), CitizenManager::Instance()->GetNumUnattachedKnifeFighters()));
    // The plus button depends on the total over the walls, so it can be disabled on a wall whose
    // own target is 0. The minus button depends on this wall alone.
    wallTarget->plusButton.SetInteractable(!BuildingsManager::Instance()->IsAggregateKniferTargetAtCapacity());
    wallTarget->minusButton.SetInteractable(wall->knifeFighterTarget != 0);
}

void UpgradeMenuController::RefreshBulletSection()
{
    const Forge* forge = buildingInFocus.As<Forge>();
    // A forge that is not set to a bullet leaves the highlights as they were.
    if (!forge || !IsBullet(forge->currentBulletType))
        return;
    for (std::size_t i = 0; i < bulletCells.size(); ++i)
        bulletCells[i]->SetHighlightActive(static_cast<BulletType>(i) == forge->currentBulletType);
}

void UpgradeMenuController::UpgradeButtonPressed()
{
    Building* building = Focus();
    // Checked again at the press, as the state may have changed since the button was last
    // refreshed.
    if (!building || building->IsMaxLevel() || !building->CanUpgrade())
        return;
    StatsManager::Instance()->BuildingsUpgraded.IncrementCurrentValue();
    building->LevelUp(true);
    // Focusing again redraws the whole menu for the new level. After going from 1 to 2 it shows 2
    // beside 3, or the top level card if 2 is the last.
    SetBuildingInFocus(building);
}

void UpgradeMenuController::DemolishButtonPressed()
{
    GameUIController::Instance()->ShowPopupMenu([this] { DemolishBuilding(); }, Text("0256"));
}

void UpgradeMenuController::DemolishBuilding()
{
    // The confirmation may be answered much later, so the building is looked up again and not
    // carried over from the press.
    Building* building = Focus();
    if (!building)
        return;
    BuildingsManager::Instance()->DestroyBuilding(building, false);
    StatsManager::Instance()->BuildingsDemolished.IncrementCurrentValue();
    GameUIController::Instance()->HidePopupMenu();
    GameUIController::Instance()->ToggleUpgradeMenu(nullptr);
}

void UpgradeMenuController::SwitchProduction(BulletType bullet)
{
    if (Forge* forge = buildingInFocus.As<Forge>())
        forge->SetBulletProduction(bullet);
    // The highlight is read back from the forge, so it shows what the forge is set to and not what
    // was pressed.
    RefreshBulletSection();
}

void UpgradeMenuController::TargetIncreaseButtonPressed()
{
    if (Wall* wall = buildingInFocus.As<Wall>())
        BuildingsManager::Instance()->IncrementKnifeFighterTarget(*wall);
    // The manager changes the target, so the count and both buttons are redrawn from the wall
    // afterwards.
    RefreshWallTargetSection();
}

void UpgradeMenuController::TargetDecreaseButtonPressed()
{
    if (Wall* wall = buildingInFocus.As<Wall>())
        BuildingsManager::Instance()->DecrementKnifeFighterTarget(*wall);
    RefreshWallTargetSection();
}

} // namespace corvane
