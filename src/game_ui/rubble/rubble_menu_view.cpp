/*
 * Stacks the parts of the rubble menu from the top down: the picture beside its text and progress,
 * the price beside the start button, and the diggers. The Build methods run once, from the
 * constructor, and fill the pointers that the setters write through. After that only texts, counts
 * and visibility change here; no widget is added.
 */
#include "game_ui/rubble/rubble_menu_view.h"

#include "core/assets/resource_access.h"
#include "core/kit/lerped_slider.h"
#include "game_ui/parts/portrait.h"
#include "game_ui/parts/stepper.h"
#include "game_ui/theme/building_menus_theme.h"

namespace corvane {

using namespace Theme::RubbleMenu;

RubbleMenuView::RubbleMenuView() : MenuFrame(Text("rubble.title"), Shape::Sheet)
{
    BuildProgress();
    BuildNotStartedSection();
    BuildDiggerSection();
    // The setters write through pointers that the Build methods fill, so moving these calls above
    // them would dereference null.
    SetClearingStarted(true);
    SetPercentageCleared(0);
}

void RubbleMenuView::BuildProgress()
{
    Stack& row = AppendRow(Body(), INTRO, Theme::GAP_XL);
    row.Append<Portrait>("", PICTURE, Portrait::Backdrop::Tall, Theme::Portraits::SUNRISE, Sprite::Named("ui/rubble"));
    Stack& column = AppendColumn(row, Theme::GROW, Theme::GAP_S);
    AppendParagraph(column, "description", Theme::GROW, Text("rubble.description"), Theme::PROSE);
    percentageClearedLabel = &column.Append<Label>("percentageClearedLabel", {}, "", Theme::FIGURE);
    progressSlider = &column.Append<LerpedSlider>("", Theme::Tall(Theme::METER_HEIGHT), Theme::METER);
    // With a maximum of 100 the bar takes percentages as they are: a value of 25 is a quarter of
    // its range.
    progressSlider->ForceSetMaxValue(ALL_CLEARED);
}

void RubbleMenuView::BuildNotStartedSection()
{
    Panel& section = Body().Append<Panel>("", SECTION, Theme::Panels::HOLLOW);
    // The whole panel is kept, so that hiding it takes the heading, the wood price and the start
    // button away together.
    clearingNotStartedUI = &section;
    Stack& row = section.Contents();
    row.Append<Label>("", Theme::Upgrade::COST_HEADING, Text("upgrade.cost"), Theme::HEADING, Align::Centre);
    AppendIcon(row, ResourceAccess::RESOURCE_ICONS[Resource::WOOD], ICON_SIZE);
    woodCostLabel = &row.Append<Label>("woodCostLabel", Theme::GROW, "", Theme::COUNT);
    confirmButton = &AppendButton(row, "confirmButton", CONFIRM_BUTTON, ButtonStyle::Confirm, Text("rubble.start"));
}

void RubbleMenuView::BuildDiggerSection()
{
    Panel& section = Body().Append<Panel>("", SECTION, Theme::Panels::HOLLOW);
    const Crew crew = AppendCrew(section.Contents(), Sprite::Named("figures/digger#idle_0"), Text("rubble.diggers"),
                                 "shovelCountLabel", {"untrainButton", "numberOfDiggersLabel", "trainButton"});
    shovelCountLabel = &crew.note;
    diggers = &crew.stepper;
    // The stepper holds both buttons. These pointers only lend them out for binding: plus trains,
    // minus untrains.
    trainButton = &diggers->plusButton;
    untrainButton = &diggers->minusButton;
}

void RubbleMenuView::SetClearingStarted(bool hasStarted)
{
    clearingNotStartedUI->SetActive(!hasStarted);
}

void RubbleMenuView::SetDiggerCount(int count)
{
    diggers->SetCount(count);
}

} // namespace corvane
