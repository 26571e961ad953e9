/*
 * Shows one building as a card with its picture, text, price and a button to construct it. The
 * constructor lays out empty parts, and OnStart fills them from the template and then listens for
 * changes. A change of stock refreshes the button and the price, and a change of buildings
 * refreshes the blocker as well. A press is handed on to the BuildMenuController.
 */
#include "game_ui/build/build_menu_cell.h"

#include "core/assets/resource_access.h"
#include "game_ui/build/build_menu_controller.h"
#include "game_ui/parts/blocker.h"
#include "game_ui/parts/portrait.h"
#include "game_ui/theme/building_menus_theme.h"
#include "settlement/buildings/building_template.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

using namespace Theme::Build;

// Stores the building without reading it, so a null one gets as far as OnStart, which reports it
// and destroys the card.
BuildMenuCell::BuildMenuCell(const BuildingTemplate* building)
    : Panel(Theme::Panels::PICTURE_CARD, Stack::Direction::Column), building(building)
{
    buildingImage = &Contents().Append<Portrait>("", PICTURE, Portrait::Backdrop::Tall, Theme::Portraits::MEADOW);
    nameLabel = &Contents().Append<Label>("nameLabel", NAME_LINE, "", Theme::NAME, Align::Centre);
    Stack& description = AppendColumn(Contents(), Theme::GROW);
    description.padding = DESCRIPTION_PADDING;
    descriptionLabel = &AppendParagraph(description, "descriptionLabel", Theme::GROW, "", Theme::NOTE, Align::Centre);
    descriptionLabel->verticalAlign = Align::Start;
    requireLevelLabel =
        &description.Append<Label>("requireLevelLabel", REQUIREMENT_LINE, "", Theme::REQUIREMENT, Align::Centre);
    BuildFooter();
    // Added to the card and not to Contents(), so that it takes no room in the column.
    blockerPanel = &AddNamed<Blocker>("blockerPanel", NOTICE);
    SetBlockerActive(false);
}

void BuildMenuCell::BuildFooter()
{
    Stack& footer = AppendRow(Contents(), Theme::Tall(Theme::TOUCH_TARGET), 0);
    Stack& cost = AppendRow(footer, COST, COST_GAP, Align::Centre);
    AppendIcon(cost, ResourceAccess::RESOURCE_ICONS[Resource::WOOD], COST_ICON);
    costLabel = &cost.Append<Label>("costLabel", {}, "", Theme::FIGURE);
    constructButton = &footer.Append<Button>("constructButton", Theme::GROW,
                                             Button::Options{.text = Text("0287"), .faceInset = BUTTON_FACE});
}

void BuildMenuCell::OnStart()
{
    if (!building) {
        Log::Exception("Building prefab was null in build cell");
        // Has to leave here, as everything below reads the building.
        return Destroy();
    }
    Initialise();
    if (InventoryManager* inventory = InventoryManager::Instance())
        inventory->AddOnInventoryChangeListener(this, &BuildMenuCell::RefreshOnInventoryChange, true);
    if (BuildingsManager* buildings = BuildingsManager::Instance())
        buildings->AddOnBuildingChangeListener(this, &BuildMenuCell::RefreshOnBuildingChange, true);
}

void BuildMenuCell::Initialise()
{
    nameLabel->SetText(building->GetName());
    costLabel->SetText(std::to_string(building->GetWoodCostToBuild()));
    requireLevelLabel->SetText(Text("0064", building->GetBaseLevelRequiredAtLevel(1)));
    // Copied from the label, so it has to come after the line that sets the label's text.
    blockerPanel->SetReason(requireLevelLabel->GetText());
    buildingImage->SetSubject(building->GetSpriteAtLevel(1));
    descriptionLabel->SetText(building->GetBuildDescription());
}

// Button and price answer different questions. The price turns to the warning colour for lack of
// stock alone, while the button follows CanBuildBuilding, so it can be disabled beside a price in
// plain ink. Without a BuildingsManager the button is disabled.
void BuildMenuCell::RefreshOnInventoryChange()
{
    const BuildingsManager* buildings = BuildingsManager::Instance();
    SetButtonInteractable(buildings && buildings->CanBuildBuilding(building));
    costLabel->style.colour = building->EnoughStockToBuild() ? Theme::INK : Theme::WARNING;
}

// What may be built depends on the buildings as well as on the stock, so the button is refreshed
// here too. The blocker is about level alone, which is why a change of stock leaves it as it is.
void BuildMenuCell::RefreshOnBuildingChange()
{
    RefreshOnInventoryChange();
    SetBlockerActive(!building->EnoughLevelToBuild());
}

// BuildMenuController connects this to constructButton. The whole card is passed, and the
// controller asks it for its building.
void BuildMenuCell::ConstructButtonPressed()
{
    BuildMenuController::Instance()->ConstructButtonPressed(*this);
}

void BuildMenuCell::SetBlockerActive(bool isActive)
{
    blockerPanel->SetActive(isActive);
}

} // namespace corvane
