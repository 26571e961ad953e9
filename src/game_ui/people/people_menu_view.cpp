/*
 * Lays out the menu: a header with the population bar and the unassigned count, and below it a
 * grid with a card for each entry of JobInfos. It reads no manager and shows the numbers it is
 * handed. The list of cards keeps the order of JobInfos, for whoever binds or refreshes them.
 */
#include "game_ui/people/people_menu_view.h"

#include "core/kit/lerped_slider.h"
#include "engine/ui/grid.h"
#include "game_ui/theme/settlement_menus_theme.h"

#include <algorithm>

namespace corvane {

using namespace Theme::People;

PeopleMenuView::PeopleMenuView() : MenuFrame(Text("people.title"), Shape::Sheet)
{
    BuildHeader();
    auto& grid = Body().Append<engine::Grid>("", {}, COLUMNS, CARD_HEIGHT, CARD_GAP);
    for (const JobInfo& job : JobInfos())
        cards.push_back(&grid.Add<JobInfoContainer>(job));
    // Has to follow BuildHeader, which creates the slider that this sets.
    InitPopulationElements();
}

void PeopleMenuView::BuildHeader()
{
    Stack& header = AppendRow(Body(), HEADER, HEADER_GAP);
    Stack& population = AppendColumn(header, Theme::GROW, Theme::GAP_S);
    population.padding = POPULATION_PADDING;
    populationLabel = &population.Append<Label>("populationLabel", Theme::GROW, "", Theme::FIGURE);
    populationSlider = &population.Append<LerpedSlider>("", Theme::Tall(Theme::METER_HEIGHT), Theme::METER);

    Stack& unassigned = header.Append<Panel>("", UNASSIGNED, UNASSIGNED_LOOK).Contents();
    AppendIcon(unassigned, Sprite::Named("icons/people"), UNASSIGNED_ICON);
    unassigned.Append<Label>("", Theme::GROW, Text("people.unassigned"), Theme::CAPTION.WithColour(Theme::INK));
    unassignedCountLabel = &unassigned.Append<Label>("unassignedCountLabel", {}, "0", Theme::COUNT);
}

void PeopleMenuView::UpdatePopulationLabel(int currentPop, int maxPop)
{
    populationLabel->SetText(fmt::format("{} {} / {}", Text("0056"), currentPop, maxPop));
}

void PeopleMenuView::UpdatePopulationSlider(int currentPop, int maxPop)
{
    // The new maximum goes in before the value, so the glide runs against the right range.
    populationSlider->ForceSetMaxValue(static_cast<float>(maxPop));
    populationSlider->SetValue(static_cast<float>(currentPop));
}

void PeopleMenuView::SetPopulationSlider(int currentPop, int maxPop)
{
    populationSlider->ForceSetMaxValue(static_cast<float>(maxPop));
    populationSlider->ForceSetValue(static_cast<float>(currentPop));
}

JobInfoContainer& PeopleMenuView::CardOf(Role role) const
{
    // The first star reads the iterator and the second the pointer in it. The role must have a
    // card, since a failed search gives the end iterator, which can't be read.
    return **std::ranges::find(cards, role, [](const JobInfoContainer* card) { return card->jobInfo.role; });
}

} // namespace corvane
