/*
 * Shows the heap that was last set and passes the player's presses on to it and to the roster. The
 * refreshes read through GetCurrentRubble, so with no heap, or a finished one, they leave the view
 * as it was. SetCurrentRubble fills the whole menu, RefreshRubbleMenuFromRubble follows progress
 * and diggers, and an inventory change updates the confirm button, the shovels and the train
 * buttons.
 */
#include "game_ui/rubble/rubble_menu_controller.h"

#include "core/kit/lerped_slider.h"
#include "population/roster/citizen_manager.h"
#include "settlement/inventory/inventory_manager.h"
#include "settlement/workplaces/rubble.h"

namespace corvane {

RubbleMenuController::RubbleMenuController()
{
    confirmButton->onPress.Add(this, &RubbleMenuController::BeginRubbleClearing);
    trainButton->onPress.Add(this, &RubbleMenuController::AssignDigger);
    untrainButton->onPress.Add(this, &RubbleMenuController::UnassignDigger);
}

void RubbleMenuController::OnStart()
{
    InventoryManager::Instance()->AddOnInventoryChangeListener(
        this, &RubbleMenuController::RefreshRubbleMenuOnInventoryChange, true);
}

void RubbleMenuController::SetCurrentRubble(Rubble* rubble)
{
    currentRubble = rubble;
    RefreshRubbleMenu();
    // The bar jumps for a newly chosen heap, so that it doesn't glide there from the last heap's
    // progress.
    if (rubble)
        progressSlider->ForceSetValue(rubble->GetPercentageCleared());
}

Rubble* RubbleMenuController::GetCurrentRubble() const
{
    // A finished heap counts as none, even while the pointer still leads to it.
    return currentRubble && !currentRubble->FinishedClearing ? currentRubble.Get() : nullptr;
}

void RubbleMenuController::RefreshRubbleMenu()
{
    const Rubble* heap = GetCurrentRubble();
    if (!heap)
        return;
    RefreshClearingNotStartedSection();
    SetWoodCost(heap->woodCost);
    RefreshPercentageClearedLabel();
    RefreshDiggerCountLabel();
    RefreshRubbleMenuOnInventoryChange();
}

void RubbleMenuController::RefreshRubbleMenuFromRubble()
{
    RefreshPercentageClearedLabel();
    RefreshDiggerCountLabel();
    RefreshTrainButtons();
    if (const Rubble* heap = GetCurrentRubble())
        progressSlider->SetValue(heap->GetPercentageCleared());
}

void RubbleMenuController::RefreshRubbleMenuOnInventoryChange()
{
    RefreshConfirmButton();
    RefreshShovelCountLabel();
    RefreshTrainButtons();
}

void RubbleMenuController::RefreshClearingNotStartedSection()
{
    if (const Rubble* heap = GetCurrentRubble())
        SetClearingStarted(heap->clearingStarted);
}

void RubbleMenuController::RefreshPercentageClearedLabel()
{
    // The cast cuts the decimals off, so 99.9 shows as 99, and 100 appears only when the heap
    // reaches it.
    if (const Rubble* heap = GetCurrentRubble())
        SetPercentageCleared(static_cast<int>(heap->GetPercentageCleared()));
}

void RubbleMenuController::RefreshDiggerCountLabel()
{
    if (const Rubble* heap = GetCurrentRubble())
        SetDiggerCount(heap->GetDiggerCount());
}

void RubbleMenuController::RefreshShovelCountLabel()
{
    if (GetCurrentRubble())
        SetShovelCount(InventoryManager::Instance()->GetToolStock().shovels);
}

void RubbleMenuController::RefreshTrainButtons()
{
    // Training is for the roster to allow; untraining needs a digger on this very heap.
    if (const Rubble* heap = GetCurrentRubble()) {
        trainButton->SetInteractable(CitizenManager::Instance()->CanAddDigger());
        untrainButton->SetInteractable(heap->GetDiggerCount() > 0);
    }
}

void RubbleMenuController::RefreshConfirmButton()
{
    if (const Rubble* heap = GetCurrentRubble()) {
        confirmButton->SetInteractable(heap->CanAffordClearing());
        woodCostLabel->style.colour = heap->CanAffordClearing() ? Theme::INK : Theme::WARNING;
    }
}

void RubbleMenuController::BeginRubbleClearing()
{
    Rubble* heap = GetCurrentRubble();
    // Checked again at the press, because the button's state is only as fresh as the last refresh.
    // A heap already started isn't begun twice.
    if (heap && !heap->clearingStarted && heap->CanAffordClearing())
        heap->BeginClearing();
    RefreshClearingNotStartedSection();
}

void RubbleMenuController::AssignDigger()
{
    Rubble* heap = GetCurrentRubble();
    // A place made for a digger who never comes would draw one away from another heap later.
    if (!heap || !CitizenManager::Instance()->CanAddDigger())
        return;
    // AddDigger isn't told which heap the digger is for, so the place is made here first.
    heap->IncreaseJobCapacity();
    CitizenManager::Instance()->AddDigger();
}

void RubbleMenuController::UnassignDigger()
{
    Rubble* heap = GetCurrentRubble();
    Citizen* digger = heap ? heap->RemoveDigger() : nullptr;
    // With no digger to release nothing else happens, so the capacity drops only along with a
    // digger.
    if (!digger)
        return;
    CitizenManager::Instance()->RemoveCitizen(digger, false, false);
    heap->DecreaseJobCapacity();
    // Comes last, so that the count and the buttons show the heap without the digger.
    RefreshRubbleMenuFromRubble();
}

} // namespace corvane
