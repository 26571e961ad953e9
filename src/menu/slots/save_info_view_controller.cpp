/*
 * Shows the details of one saved run and offers to delete it. The constructor creates the labels
 * empty, and SetSaveInFocus must fill them before the view is shown, as
 * MenuController::OpenSaveInfoMenu does. The delete button only passes the remembered file name on
 * to the menu's question.
 */
#include "menu/slots/save_info_view_controller.h"

#include "engine/text/locale.h"
#include "menu/menu_controller.h"
#include "menu/theme/main_menu_theme.h"
#include "run/saves/save_file_model.h"

namespace corvane {

using namespace Theme::SaveInfo;

namespace {

/// A caption on the left, and on the right the label that is returned.
Label& AppendFact(Stack& facts, std::string labelName, const char* captionKey)
{
    // The caption takes its default slot and the value grows over the rest of the row, so that its
    // end alignment puts it at the right edge.
    Stack& row = AppendRow(facts, FACT);
    row.Append<Label>("", {}, Text(captionKey), Theme::PROSE);
    return row.Append<Label>(std::move(labelName), Theme::GROW, "", Theme::BODY, Align::End);
}

} // namespace

SaveInfoViewController::SaveInfoViewController() : Singleton(Text("saveInfo.title"), Shape::Dialog)
{
    BuildHeading();
    Stack& facts = Body().Append<Panel>("", {}, Theme::Panels::HOLLOW, Stack::Direction::Column).Contents();
    dateLabel = &AppendFact(facts, "dateLabel", "saveInfo.founded");
    versionLabel = &AppendFact(facts, "versionLabel", "saveInfo.version");
    platformLabel = &AppendFact(facts, "platformLabel", "saveInfo.platform");
    AppendButton(Body(), "deleteButton", Theme::Tall(Theme::BUTTON_HEIGHT), ButtonStyle::Danger, Text("slot.delete"))
        .onPress.Add(this, &SaveInfoViewController::OnDeleteSaveButtonPressed);
}

void SaveInfoViewController::BuildHeading()
{
    Stack& heading = AppendColumn(Body(), {}, Theme::GAP_S);
    saveNameLabel = &heading.Append<Label>("saveNameLabel", NAME_LINE, "", NAME_TEXT, Align::Centre);
    Stack& figures = AppendRow(heading, FACT, Theme::Slots::DETAIL_GAP, Align::Centre);
    dayLabel = &figures.Append<Label>("dayLabel", {}, "", Theme::FIGURE);
    Stack& people = AppendRow(figures, {}, Theme::GAP_S);
    AppendIcon(people, Sprite::Named("icons/people"), ICON_SIZE);
    citizenCountLabel = &people.Append<Label>("citizenCountLabel", {}, "", Theme::FIGURE);
}

// Writes every label on each call, so nothing of the save shown before remains.
void SaveInfoViewController::SetSaveInFocus(const SaveFileModel& saveFileModel)
{
    const auto created = saveFileModel.CreationTime();
    // The name is kept as a copy because the delete button needs it after this call, and the model
    // itself is not held.
    saveFileName = saveFileModel.saveFileName;
    saveNameLabel->SetText(saveFileModel.worldName);
    dayLabel->SetText(Text("0129", saveFileModel.timeModel.day));
    citizenCountLabel->SetText(std::to_string(saveFileModel.citizenManagerModel.GetPopulationCount()));
    // A save without a creation time gets a substitute text instead of a date.
    dateLabel->SetText(created ? engine::FormatDateTime(*created) : Text("0336"));
    // The build follows the version in brackets, so build 57 ends the line with "(57)".
    versionLabel->SetText(
        fmt::format("{} ({})", Text("0292", saveFileModel.saveFileInitialVersion), saveFileModel.saveFileInitialBuild));
    platformLabel->SetText(saveFileModel.saveFileInitialPlatform);
}

void SaveInfoViewController::OnDeleteSaveButtonPressed() const
{
    // Nothing is deleted here, and the view stays open while the popup waits for an answer.
    MenuController::AskToDelete(saveFileName);
}

} // namespace corvane
