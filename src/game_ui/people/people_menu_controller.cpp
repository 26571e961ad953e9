/*
 * Joins the people menu to the roster in both directions. Presses go straight to the roster and
 * redraw nothing themselves; the refresh methods read its counts, capacity and permissions back
 * into the view. Inventory changes touch only the buttons and building changes only the population
 * figures, while RefreshMenuFromCitizenManager covers both and the head counts.
 */
#include "game_ui/people/people_menu_controller.h"

#include "population/roster/citizen_manager.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

namespace {

CitizenManager& People()
{
    return *CitizenManager::Instance();
}

} // namespace

PeopleMenuController::PeopleMenuController()
{
    // The base view's constructor has already filled the cards by now. The role is captured by
    // value, since the handlers outlive the loop.
    for (const JobInfoContainer* card : cards) {
        const Role role = card->jobInfo.role;
        card->stepper->plusButton.onPress.Add(this, [role] { People().Add(role); });
        card->stepper->minusButton.onPress.Add(this, [role] { People().RemoveLast(role); });
    }
}

void PeopleMenuController::OnStart()
{
    // Both managers have to exist by the time this runs.
    InventoryManager::Instance()->AddOnInventoryChangeListener(
        this, &PeopleMenuController::RefreshMenuOnInventoryChange, true);
    BuildingsManager::Instance()->AddOnBuildingChangeListener(this, &PeopleMenuController::RefreshMenuOnBuildingChange,
                                                              true);
}

void PeopleMenuController::RefreshMenuFromCitizenManager()
{
    RefreshMenuOnBuildingChange();
    RefreshCitizenButtons();
    RefreshCountLabels();
}

void PeopleMenuController::RefreshMenuFromGameInitialiser()
{
    RefreshMenuFromCitizenManager();
    // Comes last, since the refresh above sets the slider gliding and this puts it at its value at
    // once.
    SetPopulationSlider(People().GetCitizenCount(), People().citizenCapacity);
}

void PeopleMenuController::RefreshMenuOnBuildingChange()
{
    UpdatePopulationLabel(People().GetCitizenCount(), People().citizenCapacity);
    UpdatePopulationSlider(People().GetCitizenCount(), People().citizenCapacity);
}

void PeopleMenuController::RefreshCitizenButtons()
{
    for (const JobInfoContainer* card : cards) {
        card->stepper->plusButton.SetInteractable(People().CanAdd(card->jobInfo.role));
        card->stepper->minusButton.SetInteractable(People().CanRemove(card->jobInfo.role));
    }
}

void PeopleMenuController::RefreshCountLabels()
{
    SetUnassignedCount(People().unassignedCitizens);
    for (const JobInfoContainer* card : cards)
        card->stepper->SetCount(People().Count(card->jobInfo.role));
}

} // namespace corvane
