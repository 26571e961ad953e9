/*
 * Shows one statistic as an icon and two labels. The text IDs are stored because each update
 * formats the whole label anew from its ID and value; until the first UpdateCell both labels are
 * empty.
 */
#include "game_ui/statistics/stat_cell_controller.h"

#include "game_ui/theme/settlement_menus_theme.h"

namespace corvane {

StatCellController::StatCellController(const Theme::PanelLook& look, Sprite icon, std::string currentLabelTextID,
                                       std::string bestLabelTextID)
    : Panel(look), currentLabelTextID(std::move(currentLabelTextID)), bestLabelTextID(std::move(bestLabelTextID))
{
    AppendIcon(Contents(), icon, Theme::Statistics::ICON_SIZE);
    currentLabel = &Contents().Append<Label>("currentLabel", Theme::GROW, "", Theme::BODY);
    bestLabel = &Contents().Append<Label>("bestLabel", {}, "", Theme::NOTE);
}

void StatCellController::UpdateCell(int currentValue, int bestValue)
{
    SetBestValue(std::to_string(bestValue));
    SetCurrentValue(std::to_string(currentValue));
}

} // namespace corvane
