#pragma once

#include "game_ui/craft/craft_cell_view.h"
#include "settlement/inventory/recipes.h"

namespace corvane {

class TutorialArrow;

/// A recipe of the mock craft menu. Its button stays closed until the script opens it.
class TutorialCraftCell : public CraftCellView {
public:
    TutorialCraftCell();

    void Initialise(const ToolCraftingItem& craftingItem, Action action, bool isBlackedOut);
    void Initialise(const ResourceCraftingItem& craftingItem, Action action, bool isBlackedOut);
    void OnCraftButtonPressed() const;
    void DisplayTutorialArrow();
    void HideTutorialArrow();

private:
    void Prepare(const CraftingItem& craftingItem, Action action, bool isBlackedOut);
    void ClearLockReason();

    TutorialArrow& craftButtonTutorialArrow;
    Action craftAction;
};

} // namespace corvane
