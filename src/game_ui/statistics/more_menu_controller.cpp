/*
 * Lists the statistics that are kept per run and offers a restart or a return to the main menu.
 * The cells are made once, each paired with the table entry it shows, and hold no values until
 * UpdateStatisticsCells reads them from the StatsManager. That is a one-time copy, so it has to be
 * called again for newer values.
 */
#include "game_ui/statistics/more_menu_controller.h"

#include "core/flow/scene_controller.h"
#include "core/stats/stats_manager.h"
#include "engine/ui/scroll_view.h"
#include "game_ui/game_ui_controller.h"
#include "game_ui/statistics/stat_cell_controller.h"
#include "game_ui/theme/settlement_menus_theme.h"
#include "run/game_controller.h"

namespace corvane {

using namespace Theme::Statistics;

namespace {

// Keyed by the name of the statistic. Each entry of STATISTICS that is kept per run needs an icon
// here, because the lookup uses at(), which throws std::out_of_range for a missing key.
const std::map<std::string_view, const char*> ICONS = {
    {"DaysSurvived", "icons/sun"},
    {"ZombiesKilled", "icons/zombie"},
    {"RifleShots", "icons/tool_rifle"},
    {"KnifeHits", "icons/tool_knife"},
    {"ItemsCrafted", "icons/craft"},
    {"WallDamage", "icons/wall_damaged"},
    {"WallRepairs", "icons/repair"},
    {"WallsDestroyed", "icons/wall_broken"},
    {"Births", "icons/birth"},
    {"Immigrants", "icons/person_arriving"},
    {"Emigrants", "icons/person_leaving"},
    {"Deaths", "icons/skull"},
    {"ToolsRecovered", "icons/tool_shovel"},
    {"BuildingsConstructed", "icons/house"},
    {"BuildingsUpgraded", "icons/house_upgraded"},
    {"BuildingsDemolished", "icons/house_demolished"},
    {"TreesChopped", "icons/forest"},
    {"FarmsCultivated", "icons/resource_wheat"},
    {"AreasScavenged", "icons/sack"},
    {"AnimalsHunted", "icons/tool_bow"},
    {"BulletsMade", "icons/resource_bullet_2"},
};

} // namespace

MoreMenuController::MoreMenuController() : Singleton(Text("statistics.title"), Shape::TallSheet)
{
    BuildCells();
    Stack& buttons = AppendRow(Body(), Theme::Tall(Theme::BUTTON_HEIGHT), Theme::GAP_L);
    AppendButton(buttons, "restartButton", RESTART, ButtonStyle::Danger, Text("gameOver.restart"))
        .onPress.Add(this, &MoreMenuController::OnRestartButtonPressed);
    menuButton = &AppendButton(buttons, "menuButton", Theme::GROW, ButtonStyle::Neutral, Text("pause.mainMenu"));
    menuButton->onPress.Add(this, &MoreMenuController::OnMenuButtonPressed);
}

void MoreMenuController::BuildCells()
{
    Stack& list = AppendList(ROW_GAP).Content();
    for (const StatEntry& entry : STATISTICS) {
        if (!entry.isKeptPerRun)
            continue;
        // Shading goes by the cells made so far, not by the place in STATISTICS, so skipped
        // entries do not upset the stripes: the first cell is even, the second odd. The name also
        // forms the text ID, such as "statistics.Births".
        auto& cell = list.Append<StatCellController>(
            FieldName(entry.name, "Cell"), ROW, cells.size() % 2 == 0 ? EVEN_ROW : ODD_ROW,
            Sprite::Named(ICONS.at(entry.name)), fmt::format("statistics.{}", entry.name), "statistics.best");
        cells.emplace_back(&entry, &cell);
    }
}

void MoreMenuController::UpdateStatisticsCells()
{
    for (const auto& [entry, cell] : cells) {
        // The entry holds a pointer to a member of StatsManager, so one loop can read every
        // statistic without naming any.
        const Stat& stat = StatsManager::Instance()->*entry->stat;
        cell->UpdateCell(stat.currentValue, stat.bestValue);
    }
}

void MoreMenuController::OnRestartButtonPressed()
{
    GameUIController::Instance()->ShowPopupMenu([] { GameController::Instance()->RestartGame(); }, Text("0130"));
}

void MoreMenuController::OnMenuButtonPressed()
{
    GameController::Instance()->ReturnToMenu();
    // Blocks a second press while the scene changes. If no change has begun, the button stays
    // usable.
    menuButton->SetInteractable(!SceneController::Instance()->IsChangingScene());
}

} // namespace corvane
