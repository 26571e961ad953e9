#pragma once

#include "game_ui/parts/menu_frame.h"
#include "game_ui/people/job_info_container.h"

namespace corvane {

class LerpedSlider;

/// The population against its capacity, and a card for every role but the digger. Plus and minus are not bound.
class PeopleMenuView : public MenuFrame {
public:
    PeopleMenuView();

    void UpdatePopulationLabel(int currentPop, int maxPop);
    /// The maximum is set at once, and the value glides.
    void UpdatePopulationSlider(int currentPop, int maxPop);
    /// Both are set at once.
    void SetPopulationSlider(int currentPop, int maxPop);
    void InitPopulationElements() { SetPopulationSlider(1, 0); }
    void SetUnassignedCount(int count) { unassignedCountLabel->SetText(std::to_string(count)); }

    /// Not for the digger.
    JobInfoContainer& CardOf(Role role) const;

    std::vector<JobInfoContainer*> cards;

private:
    void BuildHeader();

    Label* populationLabel = nullptr;
    LerpedSlider* populationSlider = nullptr;
    Label* unassignedCountLabel = nullptr;
};

} // namespace corvane
