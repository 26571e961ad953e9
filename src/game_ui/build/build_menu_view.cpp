/*
 * Fills the menu once, at construction, with a grid of cards for those building templates that may
 * stand on plots, and keeps pointers to the cards in template order.
 */
#include "game_ui/build/build_menu_view.h"

#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "game_ui/theme/building_menus_theme.h"
#include "settlement/buildings/building_template.h"

namespace corvane {

BuildMenuView::BuildMenuView() : MenuFrame(Text("build.title"), Shape::TallSheet)
{
    using namespace Theme::Build;
    auto& grid = AppendList(0).Content().Append<engine::Grid>("", {}, COLUMNS, CELL_HEIGHT, CELL_GAP);
    for (const BuildingTemplate& kind : BuildingTemplates())
        if (kind.IsBuiltOnPlots())
            cells.push_back(&grid.AddNamed<BuildMenuCell>(FieldName(kind.className, "Cell"), &kind));
}

} // namespace corvane
