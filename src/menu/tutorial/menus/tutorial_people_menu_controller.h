#pragma once

#include "core/singleton.h"
#include "game_ui/people/people_menu_view.h"

namespace corvane {

/// The people menu with the script's figures.
class TutorialPeopleMenuController : public Singleton<TutorialPeopleMenuController, PeopleMenuView> {
public:
    /// Each role's count is how often it occurs in `assigned`.
    void RefreshCountLabels(int unassigned, std::initializer_list<Role> assigned = {});
    void UpdatePopulation(int currentPop, int maxPop);
    void SetAllButtonsDisabled();

    Button& AssignButtonOf(Role role) const { return CardOf(role).stepper->plusButton; }
};

} // namespace corvane
