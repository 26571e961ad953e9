#include "menu/tutorial/menus/tutorial_craft_cell.h"

#include "game_ui/parts/blocker.h"
#include "menu/tutorial/tutorial_arrow.h"

namespace corvane {

// From the left, since the list would cut off an arrow above its first row.
TutorialCraftCell::TutorialCraftCell()
    : craftButtonTutorialArrow(craftButton->Add<TutorialArrow>(TutorialArrow::From::Left))
{
    craftButton->onPress.Add(this, &TutorialCraftCell::OnCraftButtonPressed);
}

void TutorialCraftCell::Initialise(const ToolCraftingItem& craftingItem, Action action, bool isBlackedOut)
{
    Prepare(craftingItem, std::move(action), isBlackedOut);
    InitialiseUI(craftingItem.resourceCostType, craftingItem.resourceCostAmount, craftingItem.producedTool);
    ClearLockReason();
}

void TutorialCraftCell::Initialise(const ResourceCraftingItem& craftingItem, Action action, bool isBlackedOut)
{
    Prepare(craftingItem, std::move(action), isBlackedOut);
    InitialiseUI(craftingItem.resourceCostType, craftingItem.resourceCostAmount, craftingItem.producedResource);
    ClearLockReason();
}

void TutorialCraftCell::Prepare(const CraftingItem& craftingItem, Action action, bool isBlackedOut)
{
    craftAction = std::move(action);
    WorkshopLevelRequired = craftingItem.workshopLevelRequired;
    SetInventoryLabel(0);
    SetBlackedOut(isBlackedOut);
    SetButtonInteractable(false);
}

/// The tutorial locks a recipe for its own sake, whatever level of the workshop the recipe needs: its shade gives no
/// reason that the workshop beside it would belie.
void TutorialCraftCell::ClearLockReason()
{
    blockerPanel->SetReason("");
}

void TutorialCraftCell::OnCraftButtonPressed() const
{
    if (craftAction)
        craftAction();
}

void TutorialCraftCell::DisplayTutorialArrow()
{
    craftButtonTutorialArrow.SetActive(true);
}

void TutorialCraftCell::HideTutorialArrow()
{
    craftButtonTutorialArrow.FadeOut();
}

} // namespace corvane
