#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"

#include <vector>

namespace corvane {

class StatCellController;
struct StatEntry;

/// The run's statistics as they were when the menu opened, and the ways out of the run.
class MoreMenuController : public Singleton<MoreMenuController, MenuFrame> {
public:
    MoreMenuController();

    void UpdateStatisticsCells();
    /// Asks first.
    void OnRestartButtonPressed();
    void OnMenuButtonPressed();

private:
    void BuildCells();

    std::vector<std::pair<const StatEntry*, StatCellController*>> cells;
    Button* menuButton = nullptr;
};

} // namespace corvane
