/*
 * Assembles the main menu inside the panels of MenuAnimationController and connects its buttons to
 * the settings, the links, the dialogs and the scene change. The constructor builds every widget,
 * and OnStart then hides the dialogs, fills in the texts and starts the slots. Slots and dialogs
 * call back through the static methods, which reach the shared popup and save view by their
 * singletons. Changes to the saves return through slotsChanged, which refreshes all slots.
 */
#include "menu/menu_controller.h"

#include "core/constants/build_info.h"
#include "core/constants/global_variables.h"
#include "core/flow/game_start_info.h"
#include "core/flow/scene_controller.h"
#include "core/flow/scene_loading_screen_controller.h"
#include "core/text/notifications.h"
#include "engine/platform/screen.h"
#include "game_ui/overlays/pop_up_menu_controller.h"
#include "menu/links/social_button_controller.h"
#include "menu/settings/menu_settings_controller.h"
#include "menu/slots/save_info_view_controller.h"
#include "menu/slots/save_panel.h"
#include "menu/theme/main_menu_theme.h"
#include "menu/title/menu_animation_controller.h"
#include "run/saves/menu_database_interface.h"

namespace corvane {

using namespace Theme::Title;

namespace {

// Returns null after logging a warning when the dialog does not exist, so callers test the result
// and skip their work.
template <class Dialog>
Dialog* FindOrWarn(std::string_view kind)
{
    if (!Dialog::Instance())
        Log::Warning("No {} Menu object found.", kind);
    return Dialog::Instance();
}

PopUpMenuController* FindPopup()
{
    return FindOrWarn<PopUpMenuController>("Popup");
}

SaveInfoViewController* FindSaveInfo()
{
    return FindOrWarn<SaveInfoViewController>("SaveInfo");
}

Button& PutIconButton(Widget& parent, std::string name, const engine::Placement& place, const char* icon)
{
    return parent.Put<Button>(std::move(name), place,
                              Button::Options{.style = ButtonStyle::Bar, .icon = Sprite::Named(icon)});
}

} // namespace

// The animations child comes first because the Build methods place their widgets in its panels.
MenuController::MenuController() : animations(Add<MenuAnimationController>())
{
    engine::Screen::SetTargetFrameRate(Config::TARGET_FRAMERATE);
    BuildLogo();
    BuildSlots();
    BuildSidePanels();
    animations.GetPanel(MenuPanel::Cover).Add<Image>(Theme::NIGHTFALL);
    BuildDialogs();
}

void MenuController::BuildLogo()
{
    Image& logo = animations.GetPanel(MenuPanel::Logo).Put<Image>("", LOGO, Sprite::Named("title/logo"));
    logo.Put<Label>("motto", MOTTO, Text("game.motto"), MOTTO_TEXT, Align::Centre);
}

void MenuController::BuildSlots()
{
    Widget& panel = animations.GetPanel(MenuPanel::Slots);
    Stack& column = panel.Put<Stack>("", SLOTS, Stack::Direction::Column, SLOT_GAP);
    // Slots are numbered from 1, and the same number later picks the save key and becomes
    // SAVE_NUM. The column holds the panels, while savePanels keeps pointers for starting and
    // refreshing them.
    for (int saveNum = 1; saveNum <= GameStartInfo::SLOT_COUNT; ++saveNum)
        savePanels.push_back(&column.Append<SavePanel>(fmt::format("savePanel{}", saveNum), SLOT, saveNum));

    // Both labels stay empty until RetrieveVersionBuild runs in OnStart.
    versionText = &panel.Put<Label>("versionText", VERSION, "", STAMP);
    buildText = &panel.Put<Label>("buildText", BUILD, "", STAMP, Align::End);
    PutIconButton(panel, "settingsButton", SETTINGS_BUTTON, "icons/settings").onPress.Add(this, [this] {
        animations.ShowRight(false);
    });
    PutIconButton(panel, "linksButton", LINKS_BUTTON, "icons/support").onPress.Add(this, [this] {
        animations.ShowTop(false);
    });
}

void MenuController::BuildSidePanels()
{
    auto& settings = animations.GetPanel(MenuPanel::Settings).AddNamed<MenuSettingsController>("settings");
    settings.GetCloseButton().onPress.Add(this, [this] { animations.HideRight(false); });
    // The settings panel creates this button in its constructor but leaves the binding to the
    // menu, which owns the question asked before wiping.
    settings.wipeButton->onPress.Add(this, &MenuController::WipeHighScores);

    auto& links = animations.GetPanel(MenuPanel::Links).AddNamed<SocialButtonController>("links");
    links.GetCloseButton().onPress.Add(this, [this] { animations.HideTop(false); });
}

void MenuController::BuildDialogs()
{
    // Closing either dialog only deactivates it, so the same instance serves the next opening.
    AddNamed<SaveInfoViewController>("saveInfoView").GetCloseButton().onPress.Add(this, &CloseSaveInfoMenu);
    AddNamed<PopUpMenuController>("popup").cancelButton->onPress.Add(this, &ClosePopupMenu);
}

void MenuController::OnStart()
{
    // The game may have been left paused or hurried, and the panels move in game time.
    Time::SetScale(1);
    // The handler is bound to every change of the slots, not just to deletions, despite its name.
    MenuDatabaseInterface::Instance()->slotsChanged.Add(this, &MenuController::OnDeleteSave);
    ClosePopupMenu();
    CloseSaveInfoMenu();
    RetrieveVersionBuild();
    InitialiseSceneController();
    ConfigureSettingsScreenUI();
    // The panels settle their buttons before the opening takes hold of them.
    for (SavePanel* panel : savePanels)
        panel->Start();
}

void MenuController::RetrieveVersionBuild()
{
    versionText->SetText(Text("0292", BuildInfo::Get().version));
    buildText->SetText(Text("0293", BuildInfo::Get().build));
}

void MenuController::InitialiseSceneController()
{
    if (SceneLoadingScreenController* loadingScreen = SceneLoadingScreenController::Instance())
        loadingScreen->ConnectToSceneController();
    else
        Log::Warning("No Scene-Loading-Screen object found");
}

void MenuController::ConfigureSettingsScreenUI()
{
    // The comparison is exact, and one support button is active for any platform: the Android one
    // on a match, the general one otherwise. The links panel must have been built before this
    // runs.
    const bool isAndroid = BuildInfo::Get().platform == "Android";
    SocialButtonController::Instance()->supportButtonAndroid->SetActive(isAndroid);
    SocialButtonController::Instance()->supportButton->SetActive(!isAndroid);
}

void MenuController::EnterGame(int saveNum)
{
    // A second finger on another slot must not change the one that is being entered.
    if (SceneController::Instance()->IsChangingScene())
        return;
    // The slot number is set before loading begins, so that the game scene can find it.
    GameStartInfo::SAVE_NUM = saveNum;
    SceneController::Instance()->StartLoadingGameScene();
}

void MenuController::EnterTutorial(int saveNum)
{
    if (SceneController::Instance()->IsChangingScene())
        return;
    GameStartInfo::SAVE_NUM = saveNum;
    // A new settlement gets a default name made from its slot number. EnterGame sets no name.
    GameStartInfo::WORLD_NAME = Text("0330", saveNum);
    SceneController::Instance()->StartLoadingTutorialScene();
}

// One popup serves every question, so text and action are both replaced before it is shown.
// Without a popup nothing is asked and the action does not run.
void MenuController::OpenPopupMenu(std::string text, Action buttonAction)
{
    if (PopUpMenuController* popup = FindPopup()) {
        popup->SetMessageText(std::move(text));
        popup->SetButtonAction(std::move(buttonAction));
        popup->SetActive(true);
    }
}

void MenuController::ClosePopupMenu()
{
    if (PopUpMenuController* popup = FindPopup())
        popup->SetActive(false);
}

void MenuController::OpenSaveInfoMenu(const SaveFileModel& saveFileModel)
{
    if (SaveInfoViewController* view = FindSaveInfo()) {
        // The view is filled before it is shown, so the details of the save looked at earlier do
        // not appear.
        view->SetSaveInFocus(saveFileModel);
        view->SetActive(true);
    }
}

void MenuController::CloseSaveInfoMenu()
{
    if (SaveInfoViewController* view = FindSaveInfo())
        view->SetActive(false);
}

void MenuController::AskToDelete(const std::string& saveFileName)
{
    // The name is captured by value because the action runs only once the player confirms, when
    // the caller's string may have changed or gone.
    OpenPopupMenu(Text("0332"), [saveFileName] { MenuDatabaseInterface::Instance()->DeleteSave(saveFileName); });
}

void MenuController::AskToDeleteDamaged(const std::string& saveFileName, bool isCopyKept)
{
    // The copy of an earlier start outlasts the deletion only until a new settlement is kept in the slot.
    OpenPopupMenu(Text(isCopyKept ? "slot.deleteDamagedWithCopy" : "slot.deleteDamaged"),
                  [saveFileName] { MenuDatabaseInterface::Instance()->DeleteSave(saveFileName); });
}

void MenuController::BringBack(int saveNum)
{
    // A number without a key makes at() throw; a failed restore only posts a notice.
    if (!MenuDatabaseInterface::Instance()->BringBack(GameStartInfo::SAVE_FILE_KEYS.at(saveNum)))
        Notifications::Post(Text("slot.notBroughtBack"));
}

// Rereads the slots and closes both dialogs, since the question or details on show may concern a
// save that has just changed.
void MenuController::OnDeleteSave()
{
    UpdateSavePanels();
    ClosePopupMenu();
    CloseSaveInfoMenu();
}

void MenuController::UpdateSavePanels()
{
    for (SavePanel* panel : savePanels)
        panel->CheckSave();
}

void MenuController::WipeHighScores()
{
    // Passing the function itself means that the records are wiped only from the popup's button.
    OpenPopupMenu(Text("0325"), &OnWipeHighscores);
}

void MenuController::OnWipeHighscores()
{
    if (PopUpMenuController* popup = FindPopup()) {
        MenuDatabaseInterface::Instance()->OnWipeHighscores();
        // The popup is closed here directly, without relying on slotsChanged.
        popup->SetActive(false);
    }
}

} // namespace corvane
