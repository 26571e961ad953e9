#pragma once

#include "core/goods/resource.h"
#include "game_ui/parts/panel.h"

namespace corvane {

class Blocker;

/// One recipe of the craft menu: its cost, an arrow, its product, the stock of that and a button.
class CraftCellView : public Panel {
public:
    CraftCellView();

    // These also show WorkshopLevelRequired, so set that first.
    void InitialiseUI(Resource resourceType, int resourceCost, Tool productType);
    void InitialiseUI(Resource resourceType, int resourceCost, Resource productType);

    void SetCostLabel(int cost) { costLabel->SetText(std::to_string(cost)); }
    /// How many one press makes. A single one is not shown.
    void SetYield(int count);
    void SetRequireLevelLabel(int levelRequired);
    void SetInventoryLabel(int count);
    /// The arrow follows the button.
    void SetButtonInteractable(bool isInteractable);
    void SetArrowOn(bool isOn) { craftArrow->sprite = isOn ? arrowOnSprite : arrowOffSprite; }
    void SetBlackedOut(bool isActive);

    int WorkshopLevelRequired = 0;
    Button* craftButton = nullptr;

protected:
    Label* costLabel = nullptr;
    Blocker* blockerPanel = nullptr;

private:
    void BuildRecipe();
    void ShowRecipe(Resource resourceType, int resourceCost, std::string_view productName, Sprite productIcon);

    Sprite arrowOnSprite = Sprite::Named("icons/arrow#on");
    Sprite arrowOffSprite = Sprite::Named("icons/arrow#off");
    Label* nameLabel = nullptr;
    Label* useLabel = nullptr;
    /// Every recipe names the workshop level it needs, and the blocker says it again over one that waits for it.
    Label* requireLevelLabel = nullptr;
    Image* resourceImage = nullptr;
    Image* craftArrow = nullptr;
    Image* craftItemImage = nullptr;
    Label* yieldLabel = nullptr;
    Label* inventoryLabel = nullptr;
};

} // namespace corvane
