/*
 * Builds one row, the icon and then a column with a line of text over the bar. SetResourceCount
 * later moves the bar and sets the figure.
 */
#include "game_ui/resources/resource_section_controller.h"

#include "core/assets/resource_access.h"
#include "core/kit/lerped_slider.h"
#include "game_ui/theme/settlement_menus_theme.h"

namespace corvane {

ResourceSectionController::ResourceSectionController(Resource resource, Colour barColour)
    : Stack(Direction::Row, Theme::GAP_L)
{
    using namespace Theme::Stores;
    AppendIcon(*this, ResourceAccess::RESOURCE_ICONS[resource], ICON_SIZE);
    Stack& column = AppendColumn(*this, Theme::GROW);
    Stack& line = AppendRow(column, Theme::GROW, Theme::GAP_S);
    line.Append<Label>("nameLabel", NAME_WIDTH, Text(fmt::format("goods.{}", NameOf(resource))), Theme::NAME);
    // Placed between the name and the capacity, and set here so that a derived constructor can
    // already append to it.
    remarks = &AppendRow(line, Theme::GROW, Theme::GAP_S);
    line.Append<Label>("", {}, Text("resources.roomFor"), Theme::CAPTION);
    resourceCountText = &line.Append<Label>("resourceCountText", {}, "0", AMOUNT);
    resourceSlider = &column.Append<LerpedSlider>("", METER, barColour);
}

void ResourceSectionController::SetResourceCount(float amount, int maxAmount, bool forceSet)
{
    // In both branches the maximum goes in before the value, so the amount is set against the new
    // range.
    if (forceSet) {
        resourceSlider->ForceSetMaxValue(static_cast<float>(maxAmount));
        resourceSlider->ForceSetValue(amount);
    } else {
        resourceSlider->SetMaxValue(static_cast<float>(maxAmount));
        resourceSlider->SetValue(amount);
    }
    // The figure is the capacity; the amount in stock shows only in the bar.
    resourceCountText->SetText(std::to_string(maxAmount));
}

} // namespace corvane
