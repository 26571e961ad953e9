/*
 * Offers the rest of the game one bottom bar, whose buttons are public references that others can
 * attach actions to. Access is switched for the whole bar or button by button, and the last call
 * wins.
 */
#pragma once

#include "core/singleton.h"
#include "game_ui/parts/widgets.h"

namespace corvane {

/// The seven buttons along the bottom of the screen. The scene says what they do.
class BottomBarController : public Singleton<BottomBarController, Image> {
public:
    BottomBarController();

    // Overrides whatever the single setters below have left, so a button that must stay disabled
    // has to be disabled again afterwards.
    void EnableAllButtons() { SetAllInteractable(true); }
    void DisableAllButtons() { SetAllInteractable(false); }
    void SetMoreMenuButtonInteractable(bool interactable) { moreMenuButton.SetInteractable(interactable); }
    void SetTacticalMenuButtonInteractable(bool interactable) { tacticalMenuButton.SetInteractable(interactable); }
    void SetCraftMenuButtonInteractable(bool interactable) { craftMenuButton.SetInteractable(interactable); }
    void SetPeopleMenuButtonInteractable(bool interactable) { peopleMenuButton.SetInteractable(interactable); }
    void SetResourcesMenuButtonInteractable(bool interactable) { resourcesMenuButton.SetInteractable(interactable); }
    void SetSkillMenuButtonInteractable(bool interactable) { skillMenuButton.SetInteractable(interactable); }
    void SetPauseButtonInteractable(bool interactable) { pauseButton.SetInteractable(interactable); }
    void HidePauseButton() { pauseButton.SetActive(false); }
    void ShowPauseButton() { pauseButton.SetActive(true); }

    /// Shows one of the buttons as that of the open menu, or not.
    static void ShowSelected(Button& button, bool isSelected);

private:
    // Runs while the members are still being initialised, so it may use row but none of the
    // buttons.
    Button& AppendBarButton(std::string buttonName, const char* icon, const char* textKey);
    void SetAllInteractable(bool interactable);

    // Must stay declared above the buttons: members are initialised in order of declaration, and
    // each button is appended to this row.
    Stack& row;

public:
    // The order of these declarations is also the order of the buttons along the bar.
    Button& moreMenuButton;
    Button& tacticalMenuButton;
    Button& craftMenuButton;
    Button& peopleMenuButton;
    Button& resourcesMenuButton;
    Button& skillMenuButton;
    Button& pauseButton;
};

} // namespace corvane
