/*
 * Lays out one recipe card and offers setters that change its labels, icons and blocker. The
 * constructor creates the widgets empty, and both InitialiseUI overloads then find the product's
 * name and icon and pass them to ShowRecipe. The setters write through pointers that the
 * constructor fills, and hold no rules about stock or levels: the caller decides those.
 */
#include "game_ui/craft/craft_cell_view.h"

#include "core/assets/resource_access.h"
#include "game_ui/parts/blocker.h"
#include "game_ui/theme/settlement_menus_theme.h"

namespace corvane {

using namespace Theme::Craft;

CraftCellView::CraftCellView() : Panel(CELL_LOOK)
{
    Stack& words = AppendColumn(Contents(), Theme::GROW, 0, Align::Centre);
    nameLabel = &words.Append<Label>("nameLabel", {}, "", Theme::NAME);
    useLabel = &words.Append<Label>("useLabel", {}, "", Theme::CAPTION);
    requireLevelLabel = &words.Append<Label>("requireLevelLabel", {}, "", Theme::REQUIREMENT);
    BuildRecipe();
    inventoryLabel = &Contents().Append<Label>("inventoryLabel", STOCK, "", Theme::CAPTION, Align::Centre);
    craftButton = &AppendButton(Contents(), "craftButton", BUTTON, ButtonStyle::Confirm, Text("craft.button"));
    // Added to the panel itself and not to Contents(), so it takes no place in the row of widgets.
    blockerPanel = &AddNamed<Blocker>("blockerPanel", NOTICE);
    // The card starts uncovered, and stays so until a caller asks for the blocker.
    SetBlackedOut(false);
}

// Appends to the same row as the constructor, so its place between the words and the stock label
// decides where the recipe stands. The yield label is put on the product's tile after the icon.
void CraftCellView::BuildRecipe()
{
    resourceImage = &AppendIcon(Contents(), {}, COST_ICON);
    costLabel = &Contents().Append<Label>("costLabel", COST, "", Theme::FIGURE);
    craftArrow = &AppendIcon(Contents(), arrowOffSprite, ARROW);

    Image& tile = Contents().Append<Image>("", PRODUCT, Sprite::Named("ui/rounded"));
    tile.colour = Theme::WELL;
    craftItemImage = &tile.Put<Image>("", engine::Placement::Fill(PRODUCT_PADDING));
    yieldLabel = &tile.Put<Label>("yieldLabel", YIELD, "", Theme::TAG, Align::End);
}

void CraftCellView::InitialiseUI(Resource resourceType, int resourceCost, Tool productType)
{
    ShowRecipe(resourceType, resourceCost, NameOf(productType), ResourceAccess::TOOL_ICONS[productType]);
}

void CraftCellView::InitialiseUI(Resource resourceType, int resourceCost, Resource productType)
{
    ShowRecipe(resourceType, resourceCost, NameOf(productType), ResourceAccess::RESOURCE_ICONS[productType]);
}

// The product's name doubles as a text key: "axe" looks up "goods.axe" for the name and
// "goods.axe.use" for the line under it. A new product therefore needs both texts.
void CraftCellView::ShowRecipe(Resource resourceType, int resourceCost, std::string_view productName,
                               Sprite productIcon)
{
    nameLabel->SetText(Text(fmt::format("goods.{}", productName)));
    useLabel->SetText(Text(fmt::format("goods.{}.use", productName)));
    SetCostLabel(resourceCost);
    SetRequireLevelLabel(WorkshopLevelRequired);
    resourceImage->sprite = ResourceAccess::RESOURCE_ICONS[resourceType];
    craftItemImage->sprite = productIcon;
}

// A yield of 1 clears the label, while 5 is passed to the "craft.yield" text as its number.
void CraftCellView::SetYield(int count)
{
    yieldLabel->SetText(count == 1 ? "" : Text("craft.yield", count));
}

// The blocker takes its reason from the finished label, so the two cannot differ in wording.
void CraftCellView::SetRequireLevelLabel(int levelRequired)
{
    requireLevelLabel->SetText(Text("0065", levelRequired));
    blockerPanel->SetReason(requireLevelLabel->GetText());
}

void CraftCellView::SetInventoryLabel(int count)
{
    inventoryLabel->SetText(fmt::format("{}\n{}", Text("0057"), count));
}

void CraftCellView::SetButtonInteractable(bool isInteractable)
{
    craftButton->SetInteractable(isInteractable);
    SetArrowOn(isInteractable);
}

void CraftCellView::SetBlackedOut(bool isActive)
{
    blockerPanel->SetActive(isActive);
}

} // namespace corvane
