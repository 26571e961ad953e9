#pragma once

#include "core/singleton.h"
#include "game_ui/people/people_menu_view.h"

namespace corvane {

/// Feeds the people menu from the roster, open or closed, and hands its plus and minus presses to the roster.
class PeopleMenuController : public Singleton<PeopleMenuController, PeopleMenuView> {
public:
    PeopleMenuController();

    void RefreshMenuFromCitizenManager();
    /// After a load: nothing glides.
    void RefreshMenuFromGameInitialiser();
    void RefreshMenuOnInventoryChange() { RefreshCitizenButtons(); }
    void RefreshMenuOnBuildingChange();
    void RefreshCitizenButtons();
    void RefreshCountLabels();

private:
    void OnStart() override;
};

} // namespace corvane
