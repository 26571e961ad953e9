#pragma once

#include "core/singleton.h"
#include "game_ui/parts/widgets.h"

#include <vector>

namespace corvane {

class MenuAnimationController;
class SavePanel;
struct SaveFileModel;

/// The main menu: the game's name, the three save slots, and the ways to the settings, the links and into a run.
/// It needs the menu's database front in the scene.
class MenuController : public Singleton<MenuController, Widget> {
public:
    MenuController();

    static void EnterGame(int saveNum);
    static void EnterTutorial(int saveNum);

    static void OpenPopupMenu(std::string text, Action buttonAction);
    static void ClosePopupMenu();
    static void OpenSaveInfoMenu(const SaveFileModel& saveFileModel);
    static void CloseSaveInfoMenu();

    // Nothing is removed until the popup is confirmed.
    static void AskToDelete(const std::string& saveFileName);
    /// A slot that cannot be read is kept in the file when it is deleted, and the question says so, and what the
    /// deletion gives up where the copy of an earlier start could bring the slot back.
    static void AskToDeleteDamaged(const std::string& saveFileName, bool isCopyKept);
    /// Puts the copy of an earlier start in the place of a slot that cannot be read, or says that it could not.
    static void BringBack(int saveNum);
    static void WipeHighScores();
    static void OnWipeHighscores();
    void OnDeleteSave();
    void UpdateSavePanels();

    void RetrieveVersionBuild();
    static void InitialiseSceneController();
    /// Shows the support button of the platform's own store.
    static void ConfigureSettingsScreenUI();

private:
    void OnStart() override;
    void BuildLogo();
    void BuildSlots();
    void BuildSidePanels();
    void BuildDialogs();

    MenuAnimationController& animations;
    std::vector<SavePanel*> savePanels;
    Label* versionText = nullptr;
    Label* buildText = nullptr;
};

} // namespace corvane
