/*
 * Builds the card from top to bottom: the portrait with the info button on it, the role's title
 * and the stepper. Only the info button is bound here; the stepper is left for the card's user to
 * bind and fill.
 */
#include "game_ui/people/job_info_container.h"

#include "game_ui/parts/portrait.h"
#include "game_ui/theme/settlement_menus_theme.h"

namespace corvane {

// The card keeps a reference to jobInfo, which has to outlive it.
JobInfoContainer::JobInfoContainer(const JobInfo& jobInfo)
    : Panel(Theme::Panels::PICTURE_CARD, Stack::Direction::Column), jobInfo(jobInfo)
{
    using namespace Theme::People;
    const std::string_view role = InfoOf(jobInfo.role).className;
    auto& picture =
        Contents().Append<Portrait>("", PICTURE, Portrait::Backdrop::Wide, jobInfo.sky, jobInfo.gameCharacterSprite);

    Button::Options info = InfoButtonOptions();
    info.faceInset = INFO_FACE;
    info.iconSize = INFO_ICON;
    infoButton = &picture.Put<Button>(FieldName(role, "InfoButton"), INFO, info);
    infoButton->onPress.Add(this, &JobInfoContainer::ToggleJobView);

    Contents().Append<Label>(FieldName(role, "NameLabel"), Theme::GROW, Text(jobInfo.jobTitleID), Theme::NAME,
                             Align::Centre);
    // The role keeps its capital after a lower-case prefix, so only the count's name goes through
    // FieldName.
    const Stepper::Names names{fmt::format("remove{}Button", role), FieldName(role, "CountLabel"),
                               fmt::format("add{}Button", role)};
    stepper = &Contents().Append<Stepper>("", Theme::Tall(Theme::TOUCH_TARGET), names);
}

} // namespace corvane
