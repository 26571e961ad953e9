#pragma once

#include "game_ui/parts/panel.h"
#include "run/saves/save_file_model.h"

namespace corvane {

/// One save slot in the main menu: the run that it holds, and the button that enters it. A slot that cannot be read
/// says so, and has a delete button instead; where the copy of an earlier start holds it whole, it offers that too.
class SavePanel : public Panel {
public:
    explicit SavePanel(int saveNum);

    /// Reads the slot again.
    void CheckSave();
    void SetEmpty();
    void DisplaySaveInfo();
    void CheckLeaderboardValid();
    void OnPlayGameButtonPressed() const;
    void OnSaveInfoButtonPressed() const;
    void OnBringBackButtonPressed() const;
    void OnDeleteButtonPressed() const;

private:
    enum class Content { Empty, Run, Unreadable };

    void OnStart() override { CheckSave(); }
    void BuildWords();
    void BuildButtons();
    void SetUnreadable();
    void Show(Content newContent, std::string title, Sprite subject);

    const int saveNum;
    Content content = Content::Empty;
    /// The slot cannot be read, and the copy holds it whole.
    bool isCopyKept = false;
    std::optional<SaveFileModel> saveFileModel;

    Image* ground = nullptr;
    Image* picture = nullptr;
    Stack* words = nullptr;
    Stack* details = nullptr;
    Label* titleText = nullptr;
    Label* dayText = nullptr;
    Stack* citizenRect = nullptr;
    Label* citizenCountText = nullptr;
    Label* emptyText = nullptr;
    Label* copyText = nullptr;
    Image* noLeaderboardImage = nullptr;
    Button* saveInfoButton = nullptr;
    Button* playButton = nullptr;
    Button* discardButton = nullptr;
    Button* bringBackButton = nullptr;
    Button* deleteButton = nullptr;
};

} // namespace corvane
