/*
 * Shows the numbers its caller passes in the people menu, and can close all the menu's buttons.
 */
#include "menu/tutorial/menus/tutorial_people_menu_controller.h"

#include <algorithm>

namespace corvane {

void TutorialPeopleMenuController::RefreshCountLabels(int unassigned, std::initializer_list<Role> assigned)
{
    SetUnassignedCount(unassigned);
    // A role listed twice gives its card 2 and one not listed gives 0, so no card keeps an old
    // count.
    for (JobInfoContainer* card : cards)
        card->stepper->SetCount(static_cast<int>(std::ranges::count(assigned, card->jobInfo.role)));
}

void TutorialPeopleMenuController::UpdatePopulation(int currentPop, int maxPop)
{
    UpdatePopulationLabel(currentPop, maxPop);
    UpdatePopulationSlider(currentPop, maxPop);
}

void TutorialPeopleMenuController::SetAllButtonsDisabled()
{
    ForEach<TouchButton>([](TouchButton& button) { button.SetInteractable(false); });
}

} // namespace corvane
