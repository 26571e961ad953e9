/*
 * Lays out a bullet button as a row of scrap icon, cost, arrow and bullet icon, and recolours it
 * when it is chosen or passed over. The cost stays blank until SetCostLabel is called.
 */
#include "game_ui/upgrade/bullet_section_cell.h"

#include "core/assets/resource_access.h"
#include "game_ui/theme/building_menus_theme.h"

namespace corvane {

BulletSectionCell::BulletSectionCell(BulletType bullet) : Button({})
{
    using namespace Theme::Upgrade;
    Stack& row = Contents().Put<Stack>("", engine::Placement::Fill(Theme::Buttons::PADDING), Stack::Direction::Row,
                                       BULLET_GAP, Align::Centre);
    AppendIcon(row, ResourceAccess::RESOURCE_ICONS[Resource::SCRAP], BULLET_ICON);
    costLabel = &row.Append<Label>("costLabel", {}, "", Theme::FIGURE);
    arrowImage = &AppendIcon(row, {}, BULLET_ARROW);
    AppendIcon(row, ResourceAccess::RESOURCE_ICONS[BulletResource(bullet)], BULLET_ICON);
    // Has to come last, since it writes through costLabel and arrowImage, and it gives the arrow
    // its first sprite.
    SetHighlightActive(true);
}

void BulletSectionCell::SetHighlightActive(bool isActive)
{
    SetStyle(isActive ? ButtonStyle::Selected : ButtonStyle::Neutral);
    costLabel->style.colour = isActive ? Theme::INK : Theme::CREAM;
    arrowImage->sprite = Sprite::Named(isActive ? "icons/arrow#on" : "icons/arrow#off");
}

} // namespace corvane
