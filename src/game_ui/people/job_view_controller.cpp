/*
 * Builds the job card once with empty pictures and texts, keeps pointers to the parts that change,
 * and refills them whenever UpdateJobViewContents is given a role. Nothing is kept of the JobInfo
 * itself, so a later change in a skill shows only after another call.
 */
#include "game_ui/people/job_view_controller.h"

#include "game_ui/parts/portrait.h"
#include "game_ui/people/job_info.h"
#include "game_ui/theme/settlement_menus_theme.h"

namespace corvane {

using namespace Theme::Jobs;

JobViewController::JobViewController() : Singleton("", Shape::Sheet)
{
    Stack& header = AppendRow(Body(), HEADER, Theme::GAP_L);
    gameCharacterImage = &header.Append<Portrait>("", PICTURE, Portrait::Backdrop::Tall, Theme::Portraits::MEADOW);
    BuildFacts(AppendColumn(header, Theme::GROW, Theme::GAP_M));

    Stack& card = Body().Append<Panel>("", {}, Theme::Panels::TEXT_CARD, Stack::Direction::Column).Contents();
    descriptionText = &AppendParagraph(card, "descriptionText", {}, "", Theme::BODY);
}

// Fills the column beside the portrait with two panels, what the role brings over what it needs.
// The image and text pointers set here are null until it has run.
void JobViewController::BuildFacts(Stack& column)
{
    Stack& stats = column.Append<Panel>("", Theme::GROW, Theme::Panels::HOLLOW).Contents();
    mugShotImage = &AppendIcon(stats, {}, MUG_SHOT);
    statsText = &AppendParagraph(stats, "statsText", Theme::GROW, "", Theme::FIGURE);

    Stack& needs = column.Append<Panel>("", NEEDS, Theme::Panels::HOLLOW).Contents();
    needs.Append<Label>("", Theme::GROW, Text("job.needsHeading"), Theme::HEADING);
    requires1Image = &AppendIcon(needs, {}, NEED_ICON);
    requires2Image = &AppendIcon(needs, {}, NEED_ICON);
    requires2Image->fit = Image::Fit::ContainPainted;
}

void JobViewController::UpdateJobViewContents(const JobInfo& jobInfo)
{
    SetTitle(Text(jobInfo.jobTitleID));
    mugShotImage->sprite = jobInfo.mugShotSprite;
    gameCharacterImage->SetSubject(jobInfo.gameCharacterSprite);
    gameCharacterImage->SetSky(jobInfo.sky);

    const auto& values = jobInfo.dynamicStatsValues;
    // The text takes one figure, the first; with no figures it gets an empty value instead.
    statsText->SetText(Text(jobInfo.statsTextID, values.empty() ? TextValue() : TextValue(values.front().Value())));
    // The two needs are looked up first and then put into the sentence that takes them.
    const std::string needs =
        Text(jobInfo.descriptionID2, Text(jobInfo.descriptionValueID1), Text(jobInfo.descriptionValueID2));
    descriptionText->SetText(fmt::format("{}\n \n{}", Text(jobInfo.descriptionID1), needs));
    requires1Image->sprite = jobInfo.requires1Sprite;
    requires2Image->sprite = jobInfo.requires2Sprite;
}

} // namespace corvane
