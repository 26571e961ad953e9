#pragma once

#include "game_ui/parts/panel.h"

namespace corvane {

/// One row of the statistics: the value of this run, and the best of all runs.
class StatCellController : public Panel {
public:
    StatCellController(const Theme::PanelLook& look, Sprite icon, std::string currentLabelTextID,
                       std::string bestLabelTextID);

    void UpdateCell(int currentValue, int bestValue);
    void SetCurrentValue(std::string currentValue) { currentLabel->SetText(Text(currentLabelTextID, currentValue)); }
    void SetBestValue(std::string bestValue) { bestLabel->SetText(Text(bestLabelTextID, bestValue)); }

private:
    std::string currentLabelTextID;
    std::string bestLabelTextID;
    Label* currentLabel = nullptr;
    Label* bestLabel = nullptr;
};

} // namespace corvane
