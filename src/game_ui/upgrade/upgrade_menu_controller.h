#pragma once

#include "core/goods/resource.h"
#include "core/singleton.h"
#include "game_ui/upgrade/upgrade_menu_view.h"

namespace corvane {

class Building;
class BulletSectionCell;
class Stepper;

/// The menu of one building. A forge's also chooses the kind of bullet, and a wall's how many knife fighters hold it.
/// It closes, with any confirmation over it, when its building is gone.
class UpgradeMenuController : public Singleton<UpgradeMenuController, UpgradeMenuView> {
public:
    UpgradeMenuController();

    /// Fills the whole menu. Null only clears the focus.
    void SetBuildingInFocus(Building* building);
    /// What changes while the menu is open.
    void RefreshMenu();
    void RefreshCurrentDescription();
    void RefreshWallTargetSection();
    void RefreshBulletSection();

    void DoBuildingTypeChecks(const Building& building);
    void SetForgeModeActive(bool forgeMode);
    void SetWallModeActive(bool wallMode);

    void UpgradeButtonPressed();
    /// Asks first.
    void DemolishButtonPressed();
    void DemolishBuilding();
    void SwitchToBullet1Production() { SwitchProduction(BulletType::Bullet1); }
    void SwitchToBullet2Production() { SwitchProduction(BulletType::Bullet2); }
    void SwitchToBullet3Production() { SwitchProduction(BulletType::Bullet3); }
    void TargetIncreaseButtonPressed();
    void TargetDecreaseButtonPressed();

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void BuildBulletSection();
    void BuildWallSection();
    void RefreshSectionsRow();
    void RefreshNextLevel(const Building& building);
    void SwitchProduction(BulletType bullet);
    /// Null as well for one that is being destroyed.
    Building* Focus() const;

    Ref<Building> buildingInFocus;
    /// Tells a building that has gone from there never having been one.
    bool hasFocus = false;
    Widget* forgeBulletSection = nullptr;
    /// In the order of BulletType.
    std::vector<BulletSectionCell*> bulletCells;
    Widget* wallTargetAmountSection = nullptr;
    Stepper* wallTarget = nullptr;
    Label* wallUnassignedNumberLabel = nullptr;
};

} // namespace corvane
