#pragma once

#include "game_ui/parts/panel.h"

namespace corvane {

class Blocker;
class Portrait;
struct BuildingTemplate;

/// The card of one kind of building in the build menu. It follows the stock and the buildings where the scene has
/// them, and otherwise stays as it is set.
class BuildMenuCell : public Panel {
public:
    explicit BuildMenuCell(const BuildingTemplate* building);

    const BuildingTemplate* GetBuilding() const { return building; }
    void Initialise();
    void RefreshOnInventoryChange();
    void RefreshOnBuildingChange();
    void ConstructButtonPressed();
    void SetButtonInteractable(bool isInteractable) { constructButton->SetInteractable(isInteractable); }
    void SetBlockerActive(bool isActive);

    Button* constructButton = nullptr;

private:
    void OnStart() override;
    void BuildFooter();

    const BuildingTemplate* building;
    Portrait* buildingImage = nullptr;
    Label* nameLabel = nullptr;
    Label* descriptionLabel = nullptr;
    /// Every card names the main-base level it needs, and the blocker says it again over one that waits for it.
    Label* requireLevelLabel = nullptr;
    Label* costLabel = nullptr;
    Blocker* blockerPanel = nullptr;
};

} // namespace corvane
