/*
 * Opens and closes the game's menus and tells the world how much it may react to touches
 * meanwhile. ShowMenu and HideMenu are the two places that change openMenus, and both end in
 * RefreshInteractableState, which works out the strictest limit and announces the change. Main
 * menus go through ToggleMainMenu, which closes the others first, while overlays go through
 * ShowOverlay and leave what is beneath them open. Game over, continuing and changes of the time
 * scale arrive as events from the GameController.
 */
#include "game_ui/game_ui_controller.h"

#include "core/flow/scene_controller.h"
#include "core/flow/scene_loading_screen_controller.h"
#include "game_ui/bars/bottom_bar_controller.h"
#include "game_ui/build/build_menu_controller.h"
#include "game_ui/craft/craft_menu_controller.h"
#include "game_ui/crates/tactical_menu_controller.h"
#include "game_ui/crates/tactical_package_info_menu_controller.h"
#include "game_ui/overlays/game_over_menu_controller.h"
#include "game_ui/overlays/image_popup_menu_controller.h"
#include "game_ui/overlays/pause_menu_controller.h"
#include "game_ui/overlays/pop_up_menu_controller.h"
#include "game_ui/people/job_view_controller.h"
#include "game_ui/people/people_menu_controller.h"
#include "game_ui/resources/resource_menu_controller.h"
#include "game_ui/rubble/rubble_menu_controller.h"
#include "game_ui/skills/skills_info_controller.h"
#include "game_ui/skills/skills_menu_controller.h"
#include "game_ui/statistics/more_menu_controller.h"
#include "game_ui/upgrade/upgrade_menu_controller.h"
#include "run/game_controller.h"

namespace corvane {

using enum WorldInteractionState;

namespace {

// The menus that HideAllMenus closes. One that is left out would stay open when a main menu is
// toggled or the game ends. The instances are looked up anew on each call, so they must exist by
// then.
std::vector<Node*> AllMenus()
{
    return {CraftMenuController::Instance(),      MoreMenuController::Instance(),
            PeopleMenuController::Instance(),     ResourceMenuController::Instance(),
            TacticalMenuController::Instance(),   BuildMenuController::Instance(),
            RubbleMenuController::Instance(),     UpgradeMenuController::Instance(),
            JobViewController::Instance(),        SkillsMenuController::Instance(),
            PopUpMenuController::Instance(),      SkillsInfoController::Instance(),
            ImagePopupMenuController::Instance(), GameOverMenuController::Instance(),
            PauseMenuController::Instance(),      TacticalPackageInfoMenuController::Instance()};
}

} // namespace

// Puts the menus into a known, closed state, then deals with the loading screen, which either
// follows the SceneController or, without one, is made invisible here so that it does not cover
// the scene.
void GameUIController::OnStart()
{
    GameController& game = *GameController::Instance();
    game.AddTimeScaleListener(this, &GameUIController::OnPauseStateChange, true);
    HideAllMenus();
    game.AddGameOverListener(this, &GameUIController::OnGameOver, true);
    game.onContinue.Add(this, &GameUIController::HideAllMenus);

    SceneLoadingScreenController& loadingScreen = *SceneLoadingScreenController::Instance();
    if (SceneController::Instance())
        return loadingScreen.ConnectToSceneController();
    Log::Warning("GameUIController could not do its job as the SceneController is not in the scene");
    loadingScreen.SetInvisible();
}

// insert_or_assign reports true only for a new entry, so a menu that is already listed is not
// activated again and merely takes the new state.
void GameUIController::ShowMenu(const std::vector<MenuState>& pairs)
{
    for (const auto& [menu, state] : pairs)
        if (openMenus.insert_or_assign(menu, state).second)
            menu->SetActive(true);
    RefreshInteractableState();
}

// Accepts menus that are not open: erasing a missing key does nothing. The world's state is worked
// out once, after the whole list, instead of once for each menu.
void GameUIController::HideMenu(const std::vector<Node*>& menus)
{
    for (Node* menu : menus) {
        menu->SetActive(false);
        openMenus.erase(menu);
    }
    RefreshInteractableState();
}

// The strictest open menu wins. This relies on the enum running from the least interaction to the
// most: with one menu at NoWorldInteraction and another at FullInteraction, the minimum is
// NoWorldInteraction. With no menu open the starting value, FullInteraction, stands. The event is
// raised even when the result is the same as before.
void GameUIController::RefreshInteractableState()
{
    WorldInteractionState allowed = FullInteraction;
    for (const auto& [menu, state] : openMenus)
        allowed = std::min(allowed, state);
    EventController::Instance()->SetWorldInteractionState(allowed);
    menusChanged.Raise();
}

void GameUIController::HideAllMenus()
{
    HideMenu(AllMenus());
}

// Opens the whole list at once, apart from the job view, and shuts off the world under it.
void GameUIController::ShowAllMenus()
{
    std::vector<MenuState> pairs;
    for (Node* menu : AllMenus())
        if (menu != JobViewController::Instance())
            pairs.emplace_back(menu, NoWorldInteraction);
    ShowMenu(pairs);
}

// Returns whether the menu was opened, so that callers can fill it only then.
bool GameUIController::ToggleMainMenu(Node* menu)
{
    // Has to be read before HideAllMenus, which deactivates this menu too. Read afterwards it
    // would be true even for a menu that was open, and a second press could not close it.
    const bool opens = !menu->IsActiveSelf();
    HideAllMenus();
    if (opens)
        ShowMenu({{menu, NoWorldInteraction}});
    return opens;
}

void GameUIController::TogglePeopleMenu()
{
    ToggleMainMenu(PeopleMenuController::Instance());
}

void GameUIController::ToggleResourceMenu()
{
    ToggleMainMenu(ResourceMenuController::Instance());
}

void GameUIController::ToggleCraftMenu()
{
    ToggleMainMenu(CraftMenuController::Instance());
}

void GameUIController::ToggleTacticalMenu()
{
    ToggleMainMenu(TacticalMenuController::Instance());
}

// The figures are brought up to date before the menu appears, and also on the press that closes
// it.
void GameUIController::ToggleMoreMenu()
{
    MoreMenuController::Instance()->UpdateStatisticsCells();
    ToggleMainMenu(MoreMenuController::Instance());
}

// Refreshes the skills only when the menu has just opened, and after it has become active.
void GameUIController::ToggleSkillsMenu()
{
    if (ToggleMainMenu(SkillsMenuController::Instance()))
        SkillsMenuController::Instance()->UpdateSkillsMenu();
}

// The contents are replaced before the view is shown. Asking for a second job while the view is
// open closes it, because the toggle looks at the menu and not at the job.
void GameUIController::ToggleJobView(const JobInfo& jobInfo)
{
    JobViewController::Instance()->UpdateJobViewContents(jobInfo);
    ToggleMainMenu(JobViewController::Instance());
}

// The plot is passed on after the toggle, whether the menu opened or closed. A call for another
// plot while the menu is open closes it, as the toggle does not compare plots.
void GameUIController::ToggleBuildMenu(Plot* plot)
{
    ToggleMainMenu(BuildMenuController::Instance());
    BuildMenuController::Instance()->SetCurrentPlot(plot);
}

// Follows the order of ToggleBuildMenu: toggle first, then hand over the building.
void GameUIController::ToggleUpgradeMenu(Building* building)
{
    ToggleMainMenu(UpgradeMenuController::Instance());
    UpgradeMenuController::Instance()->SetBuildingInFocus(building);
}

void GameUIController::ToggleRubbleMenu(Rubble* rubble)
{
    ToggleMainMenu(RubbleMenuController::Instance());
    RubbleMenuController::Instance()->SetCurrentRubble(rubble);
}

// Does not hide other menus. A main menu beneath stays in openMenus, so closing the overlay leaves
// the world still shut off by that menu.
void GameUIController::ShowOverlay(Node* overlay)
{
    // A button that another finger is holding would go on repeating underneath.
    ForEach<TouchButton>([](TouchButton& button) { button.CancelTouch(); });
    ShowMenu({{overlay, NoWorldInteraction}});
}

// The action and message are set before the popup is shown, so it does not appear with those of
// its last use. There is one popup, and a second call while it is open replaces both.
void GameUIController::ShowPopupMenu(Action methodOnButtonPress, const std::string& message)
{
    PopUpMenuController& popup = *PopUpMenuController::Instance();
    popup.SetButtonAction(std::move(methodOnButtonPress));
    popup.SetMessageText(message);
    ShowOverlay(&popup);
}

void GameUIController::HidePopupMenu()
{
    HideMenu({PopUpMenuController::Instance()});
}

void GameUIController::ShowSkillsInfoMenu(const Skill& skill)
{
    SkillsInfoController::Instance()->SetSkillFocus(skill);
    ShowOverlay(SkillsInfoController::Instance());
}

void GameUIController::HideSkillInfoMenu()
{
    HideMenu({SkillsInfoController::Instance()});
}

// Sets picture and caption first, for the same reason as ShowPopupMenu.
void GameUIController::ShowImagePopupMenu(const std::string& caption, Sprite image, Colour captionColour,
                                          Vec2 imagePivot)
{
    ImagePopupMenuController& popup = *ImagePopupMenuController::Instance();
    popup.SetSprite(image, imagePivot);
    popup.SetMessageText(caption, captionColour);
    ShowOverlay(&popup);
}

void GameUIController::HideImagePopupMenu()
{
    HideMenu({ImagePopupMenuController::Instance()});
}

// Avoids ToggleMainMenu, which would close the menu that the panel is opened from.
void GameUIController::ToggleTacticalPackageInfoMenu()
{
    Node* panel = TacticalPackageInfoMenuController::Instance();
    if (panel->IsActiveSelf())
        HideMenu({panel});
    else
        ShowOverlay(panel);
}

void GameUIController::OnGameOver()
{
    // Comes first because the game over menu is itself in AllMenus: in the other order it would be
    // hidden as soon as it was shown.
    HideAllMenus();
    ShowGameOverMenu();
}

void GameUIController::ShowGameOverMenu()
{
    ShowOverlay(GameOverMenuController::Instance());
}

void GameUIController::HideGameOverMenu()
{
    HideMenu({GameOverMenuController::Instance()});
}

// Only a scale of exactly 0 counts as paused. Any other speed, such as 1 or 2, hides the pause
// menu, which does no harm if it was not open.
void GameUIController::OnPauseStateChange(float timeScale, bool isLoading)
{
    if (timeScale == 0)
        ShowPauseMenu(isLoading);
    else
        HidePauseMenu();
}

// Keeps the pause button and the pause menu opposed: one is hidden while the other shows, and
// HidePauseMenu reverses both.
void GameUIController::ShowPauseMenu(bool isLoading)
{
    ShowOverlay(PauseMenuController::Instance());
    BottomBarController::Instance()->HidePauseButton();
}

void GameUIController::HidePauseMenu()
{
    HideMenu({PauseMenuController::Instance()});
    BottomBarController::Instance()->ShowPauseButton();
}

} // namespace corvane
