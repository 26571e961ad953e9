/*
 * Shows one save slot as empty, as a run that can be played, or as unreadable. CheckSave reads the
 * slot and picks the state, and Show then switches every widget to match, so the panel can be
 * refreshed as often as the saves change. The buttons act on the state left by the last check and
 * hand the work to MenuController.
 */
#include "menu/slots/save_panel.h"

#include "core/achievements/games_service_manager.h"
#include "core/flow/game_start_info.h"
#include "engine/system/files.h"
#include "menu/menu_controller.h"
#include "menu/theme/main_menu_theme.h"
#include "run/saves/menu_database_interface.h"
#include "settlement/buildings/building_template.h"

#include <algorithm>

namespace corvane {

using namespace Theme::Slots;

namespace {

// The stored level is held within the sprites the building has: with a highest level of 3, a
// stored 7 gives level 3 and a stored -1 gives level 0.
Sprite MainBaseOf(const SaveFileModel& save)
{
    const BuildingTemplate& base = *LoadBuildingPrefab("Base");
    return base.GetSpriteAtLevel(std::clamp(save.buildingsManagerModel.baseLevel, 0, base.GetMaxLevel()));
}

} // namespace

SavePanel::SavePanel(int saveNum) : Panel(LOOK), saveNum(saveNum)
{
    ground = &Contents().Append<Image>("", PICTURE, Sprite::Named("ui/rounded"));
    picture = &ground->Put<Image>("", engine::Placement::Fill(PICTURE_PADDING), Sprite(), Fit::ContainPainted);
    BuildWords();
    BuildButtons();
}

void SavePanel::BuildWords()
{
    words = &AppendColumn(Contents(), Theme::GROW, 0, Align::Centre);
    // The labels are created without text, and CheckSave supplies it once the slot's state is
    // known.
    titleText = &words->Append<Label>("titleText", TITLE_LINE, "", Theme::HEADING);

    details = &AppendRow(*words, DETAIL_LINE, DETAIL_GAP);
    emptyText = &details->Append<Label>("emptyText", {}, "", Theme::PROSE);
    dayText = &details->Append<Label>("dayText", {}, "", Theme::PROSE);
    citizenRect = &AppendRow(*details, {}, Theme::GAP_S);
    AppendIcon(*citizenRect, Sprite::Named("icons/people"), ICON_SIZE);
    citizenCountText = &citizenRect->Append<Label>("citizenCountText", {}, "", Theme::PROSE);
    noLeaderboardImage = &AppendIcon(*details, Sprite::Named("icons/no_leaderboard"), ICON_SIZE);
    noLeaderboardImage->name = "noLeaderboardImage";
    copyText = &words->Append<Label>("copyText", COMPACT_DETAIL_LINE, "", Theme::PROSE);
}

void SavePanel::BuildButtons()
{
    saveInfoButton = &Contents().Append<Button>("saveInfoButton", INFO_BUTTON, InfoButtonOptions());
    saveInfoButton->onPress.Add(this, &SavePanel::OnSaveInfoButtonPressed);
    // Beside the way back, deleting takes less room.
    discardButton = &Contents().Append<Button>(
        "discardButton", INFO_BUTTON,
        Button::Options{.style = ButtonStyle::Danger, .icon = Sprite::Named("icons/bin"), .tintsIcon = true});
    // The small bin and the wide delete button share one handler, because Show offers only one of
    // them at a time.
    discardButton->onPress.Add(this, &SavePanel::OnDeleteButtonPressed);

    playButton = &Contents().Append<Button>("playButton", PLAY_BUTTON,
                                            Button::Options{.textStyle = Theme::COUNT, .faceInset = PLAY_FACE});
    playButton->onPress.Add(this, &SavePanel::OnPlayGameButtonPressed);

    bringBackButton = &Contents().Append<Button>(
        "bringBackButton", PLAY_BUTTON,
        Button::Options{.text = Text("slot.bringBack"), .textStyle = Theme::COUNT, .faceInset = PLAY_FACE});
    bringBackButton->onPress.Add(this, &SavePanel::OnBringBackButtonPressed);

    deleteButton = &Contents().Append<Button>(
        "deleteButton", PLAY_BUTTON,
        Button::Options{.style = ButtonStyle::Danger, .text = Text("slot.delete"), .faceInset = PLAY_FACE});
    deleteButton->onPress.Add(this, &SavePanel::OnDeleteButtonPressed);
}

void SavePanel::CheckSave()
{
    // The old model is dropped first, so that after a failed read or a deletion the panel does not
    // go on offering the details of a run that is no longer there.
    saveFileModel.reset();
    // The mark starts hidden and only CheckLeaderboardValid can show it, so an empty or unreadable
    // slot does not inherit it.
    noLeaderboardImage->SetActive(false);
    try {
        // An absent save gives an empty result, while a file that cannot be read throws. Only the
        // latter leads to the unreadable state, and other exceptions pass on to the caller.
        saveFileModel = MenuDatabaseInterface::Instance()->FindSave(GameStartInfo::SAVE_FILE_KEYS.at(saveNum));
    } catch (const engine::FileError& failure) {
        Log::Warning("{}", failure.what());
        return SetUnreadable();
    }
    if (!saveFileModel)
        return SetEmpty();
    DisplaySaveInfo();
    CheckLeaderboardValid();
}

void SavePanel::SetEmpty()
{
    Show(Content::Empty, Text("0328", saveNum), Sprite::Named("buildings/plot"));
    emptyText->SetText(Text("slot.empty"));
    // The style is set again because SetUnreadable colours this same label as a warning.
    emptyText->style = Theme::PROSE;
}

void SavePanel::SetUnreadable()
{
    const std::optional<SaveFileModel> copied =
        MenuDatabaseInterface::FindInStartCopy(GameStartInfo::SAVE_FILE_KEYS.at(saveNum));
    // This must be known before Show, which lays out the panel and chooses the buttons by it.
    isCopyKept = copied.has_value();
    // With a copy from day 12, the title is the copy's world name, the extra line is given 12, and
    // the ways to bring back or discard appear. Without a copy, the title falls back to the slot's
    // number and only the wide delete button is left.
    Show(Content::Unreadable, copied ? copied->worldName : Text("0328", saveNum),
         Sprite::Named("buildings/plot_burnt"));
    emptyText->SetText(Text("slot.damaged"));
    emptyText->style = Theme::PROSE.WithColour(Theme::WARNING);
    if (copied)
        copyText->SetText(Text("slot.copyKept", copied->timeModel.day));
}

void SavePanel::DisplaySaveInfo()
{
    Show(Content::Run, saveFileModel->worldName, MainBaseOf(*saveFileModel));
    dayText->SetText(Text("0129", saveFileModel->timeModel.day));
    citizenCountText->SetText(std::to_string(saveFileModel->citizenManagerModel.GetPopulationCount()));
}

// Sets every widget that depends on the state, whichever state came before. Callers then add the
// texts that belong to theirs.
void SavePanel::Show(Content newContent, std::string title, Sprite subject)
{
    content = newContent;
    // A kept copy matters only to an unreadable slot, so a flag from an earlier check is cleared
    // here.
    if (content != Content::Unreadable)
        isCopyKept = false;
    const bool hasRun = content == Content::Run;
    titleText->SetText(std::move(title));
    picture->sprite = subject;
    ground->colour = hasRun ? MEADOW : Theme::WELL;

    emptyText->SetActive(!hasRun);
    dayText->SetActive(hasRun);
    citizenRect->SetActive(hasRun);
    saveInfoButton->SetActive(hasRun);
    copyText->SetActive(isCopyKept);
    // The copy's line is a third one under the title, so padding is dropped and the other two
    // lines are made compact to fit it in.
    words->padding = isCopyKept ? engine::Insets{} : WORDS_PADDING;
    titleText->slot = isCopyKept ? COMPACT_TITLE_LINE : TITLE_LINE;
    details->slot = isCopyKept ? COMPACT_DETAIL_LINE : DETAIL_LINE;
    discardButton->SetActive(isCopyKept);
    bringBackButton->SetActive(isCopyKept);
    // Play, bring back and delete share one size, and exactly one of them is active: play for an
    // empty slot or a run, bring back for an unreadable slot with a copy, delete for one without.
    deleteButton->SetActive(content == Content::Unreadable && !isCopyKept);
    playButton->SetActive(content != Content::Unreadable);
    playButton->SetStyle(hasRun ? ButtonStyle::Confirm : ButtonStyle::Selected);
    playButton->SetButtonText(Text(hasRun ? "slot.play" : "slot.new"));
}

void SavePanel::CheckLeaderboardValid()
{
    // The mark appears when there is no games service at all or when the save began in a build
    // that is too old. It reads the model, so it may run only after a save was found.
    noLeaderboardImage->SetActive(!GamesServiceManager::Instance() ||
                                  GamesServiceManager::IsBuildTooOld(saveFileModel->saveFileInitialBuild));
}

void SavePanel::OnPlayGameButtonPressed() const
{
    // An empty slot begins with the tutorial and a run goes straight to the game. An unreadable
    // slot does nothing, so its file is not entered by mistake.
    if (content == Content::Empty)
        MenuController::EnterTutorial(saveNum);
    else if (content == Content::Run)
        MenuController::EnterGame(saveNum);
}

void SavePanel::OnBringBackButtonPressed() const
{
    if (content == Content::Unreadable)
        MenuController::BringBack(saveNum);
}

void SavePanel::OnDeleteButtonPressed() const
{
    // Only damaged slots are deleted from here; a readable run is deleted from its details view.
    // The flag chooses the question, which differs when a copy would be given up.
    if (content == Content::Unreadable)
        MenuController::AskToDeleteDamaged(GameStartInfo::SAVE_FILE_KEYS.at(saveNum), isCopyKept);
}

void SavePanel::OnSaveInfoButtonPressed() const
{
    // The test also guards the dereference, as the model is empty for any slot without a readable
    // run.
    if (saveFileModel)
        MenuController::OpenSaveInfoMenu(*saveFileModel);
    else
        Log::Error("Save-Info-Button was pressed but there was no save file");
}

} // namespace corvane
