#pragma once

#include "game_ui/parts/panel.h"

namespace corvane {

class ResourceCostBox;
class TacticalPackage;

/// The small menu beside one crate, listing what is left in it. It follows the crate as the camera moves, keeps to
/// the screen, and leaves the world free to be touched. It destroys itself when it has closed.
class TacticalPackageMenu : public Panel {
public:
    TacticalPackageMenu();

    void SetTacticalPackage(TacticalPackage& package);
    void RefreshCostListing();
    void TakeResourcesButtonPressed();
    void OnCloseButtonPressed();
    /// The crate calls for this. A second time does nothing.
    void CloseMenu();

private:
    void OnEnable() override;
    void OnLateUpdate() override { FollowCrate(); }
    void FollowCrate();
    void Grow(Vec2 from, Vec2 to, Action executeOnFinish = {});

    ResourceCostBox* costBox = nullptr;
    Ref<TacticalPackage> tacticalPackage;
    bool closingMenu = false;
};

} // namespace corvane
