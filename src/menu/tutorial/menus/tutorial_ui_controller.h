#pragma once

#include "game_ui/bars/bottom_bar_controller.h"
#include "game_ui/dialogue/corvane_naming_view_controller.h"
#include "game_ui/dialogue/dialogue_box_controller.h"
#include "game_ui/people/job_view_controller.h"
#include "game_ui/resources/resource_menu_controller.h"
#include "game_ui/rubble/rubble_menu_view.h"
#include "menu/tutorial/menus/tutorial_build_menu_controller.h"
#include "menu/tutorial/menus/tutorial_craft_menu_controller.h"
#include "menu/tutorial/menus/tutorial_people_menu_controller.h"
#include "menu/tutorial/menus/tutorial_top_bar_controller.h"
#include "menu/tutorial/menus/tutorial_upgrade_menu.h"

namespace corvane {

/// The tutorial's screen: the game's own menus and bars with fixed figures, the dialogue box and the skip button.
/// Only the script opens and closes a menu, so the job card alone has a close button.
class TutorialUIController : public Singleton<TutorialUIController, Widget> {
public:
    TutorialUIController();

    // Each also moves the dialogue box out of the way and, but for the rubble menu, flips the taps on the world.
    void ToggleTutorialUpgradeMenu() { Toggle(upgradeMenu); }
    void ToggleTutorialRubbleMenu();
    void ToggleBuildMenu() { Toggle(buildMenu); }
    void TogglePeopleMenu() { Toggle(peopleMenu); }
    void ToggleResourceMenu();
    void ToggleCraftMenu() { Toggle(craftMenu); }
    void ToggleJobInfoMenu() { Toggle(jobView); }
    // These switch from another menu, and leave the taps as they are.
    void OpenPeopleMenu() { SwitchTo(peopleMenu); }
    void OpenCraftMenu() { SwitchTo(craftMenu); }

    void AssignDigger();
    void ShowForegroundUI() { SetForegroundActive(true); }
    void HideForegroundUI() { SetForegroundActive(false); }
    void HideAllChildObjects();

    /// Raises the box over the menu that a toggle opens or closes, or lowers it again: each toggle does the other,
    /// whichever menu it concerns, so that the script decides where the box stands.
    void ToggleDialogueBoxOffset(const Widget& openedMenuRect);
    /// Centres the box between the top of the menu, as if it stood in the middle of its parent, and the top of the
    /// box's room, as far as there is room below that edge.
    void SetDialogueBoxRaised(const Widget& openedMenuRect);
    void FadeInSkipButton() { FadeSkipButton(true); }
    void FadeOutSkipButton() { FadeSkipButton(false); }

    // From the back to the front.
    TutorialUpgradeMenu& upgradeMenu;
    RubbleMenuView& rubbleMenu;
    TutorialBuildMenuController& buildMenu;
    TutorialPeopleMenuController& peopleMenu;
    ResourceMenuController& resourceMenu;
    TutorialCraftMenuController& craftMenu;
    JobViewController& jobView;
    TutorialTopBarController& topBar;
    BottomBarController& bottomBar;
    /// The room that the box moves in: the screen below the skip button, or below the top bar while that is shown.
    Widget& dialogueBoxRoom;
    DialogueBoxController& dialogueBox;
    Button& skipButton;
    CorvaneNamingViewController& namingView;

private:
    void OnStart() override;
    void Flip(MenuFrame& menu);
    void Toggle(MenuFrame& menu);
    void SwitchTo(MenuFrame& menu);
    void SetForegroundActive(bool active);
    /// Lays out a stand-in for the menu's sheet, ribbon and all, for the box to be raised over.
    const Widget& OutlineOf(MenuFrame& menu);
    void FadeSkipButton(bool show);

    /// The stand-in for a menu, centred in a column as tall as the box's room.
    Widget& menuColumn;
    Widget& menuOutline;
    RoutineHandle skipFade;
    /// Raised by a toggle. Switching between menus leaves it as it is.
    bool dialogueBoxIsOffset = false;
    bool tutorialButtonShown = false;
};

} // namespace corvane
