#include "menu/tutorial/menus/tutorial_craft_cell.h"

#include "core/text/localisation_manager.h"
#include "game_ui/parts/blocker.h"
#include "menu/tutorial/tutorial_arrow.h"

namespace corvane {

namespace {

/// The workshop that the tutorial builds.
constexpr int WORKSHOP_LEVEL = 1;

} // namespace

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
    TellWhyLocked();
}

void TutorialCraftCell::Initialise(const ResourceCraftingItem& craftingItem, Action action, bool isBlackedOut)
{
    Prepare(craftingItem, std::move(action), isBlackedOut);
    InitialiseUI(craftingItem.resourceCostType, craftingItem.resourceCostAmount, craftingItem.producedResource);
    TellWhyLocked();
}

void TutorialCraftCell::Prepare(const CraftingItem& craftingItem, Action action, bool isBlackedOut)
{
    craftAction = std::move(action);
    WorkshopLevelRequired = craftingItem.workshopLevelRequired;
    SetInventoryLabel(0);
    SetBlackedOut(isBlackedOut);
    SetButtonInteractable(false);
}

/// Beside the tutorial's workshop, the level that a recipe needs is no reason for its lock, unless it is a higher one.
void TutorialCraftCell::TellWhyLocked()
{
    if (WorkshopLevelRequired <= WORKSHOP_LEVEL)
        blockerPanel->SetReason(Text("tutorial.craft.later"));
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
