/*
 * Builds the upgrade sheet from top to bottom and fills it from a building's template and level.
 * The constructor creates the widgets first and then sets their starting visibility, because the
 * setters reach across several rows. ShowLevel fills the current side, and goes on to the next
 * level and its cost only when there is one. Visibility runs through small setters that end by
 * deciding whether the button row is still needed.
 */
#include "game_ui/upgrade/upgrade_menu_view.h"

#include "core/assets/resource_access.h"
#include "core/kit/resource_cost_box.h"
#include "game_ui/theme/building_menus_theme.h"
#include "settlement/buildings/building_template.h"

namespace corvane {

using namespace Theme::Upgrade;

namespace {

Sprite PictureOf(const BuildingTemplate& kind, int level)
{
    // A wall is laid from many pieces, so it has pictures of its own for the menu.
    const bool isWall = kind.className == "Wall" || kind.className == "WallGate";
    // Gates share the wall pictures. The level indexes them directly, so it must be one that the
    // building has.
    return isWall ? ResourceAccess::WALL_UI_SPRITES[level] : kind.GetSpriteAtLevel(level);
}

} // namespace

UpgradeMenuView::UpgradeMenuView() : MenuFrame("", Shape::Sheet)
{
    BuildCards();
    // Appended between the cards and the cost row because the order of appending is the order on
    // the sheet. It stays hidden until a section in it is shown.
    sections = &AppendColumn(Body(), {});
    sections->SetActive(false);
    BuildCostRow();
    BuildButtons();
    SetMaxLevelModeActive(false);
    SetBaseLevelRequiredBlockerActive(false);
    HideDemolishButton();
}

void UpgradeMenuView::BuildCards()
{
    using namespace Theme;
    Widget& area = Body().Append<Widget>("", {});
    Stack& cards = area.Add<Stack>(Stack::Direction::Row, CARD_GAP);
    currentCard =
        &cards.Append<LevelCard>("current", GROW, Text("upgrade.current"), Panels::PALE_TAG, Portraits::MEADOW);
    nextCard = &cards.Append<LevelCard>("next", GROW, Text("upgrade.next"), Panels::GOLD_TAG, Portraits::SUNRISE);
    // Put on the area and not appended to the row, so the arrow takes no room from the cards and
    // hiding it moves nothing.
    arrow = &area.Put<Image>("", ARROW, Sprite::Named("icons/arrow#on"));

    // Grows like the next card and stands in the same row, so it fills that card's place when the
    // two are swapped.
    maxLevelCard = &cards.Append<Panel>("", GROW, Panels::HOLLOW);
    maxLevelCard->Put<Image>("", TOP_LEVEL_EMBLEM, Sprite::Named("ui/laurel"));
    maxLevelCard->Put<Label>("maxLevelLabel", TOP_LEVEL_TEXT, Text("upgrade.maxLevel"), HEADING, Align::Centre).wraps =
        true;
}

void UpgradeMenuView::BuildCostRow()
{
    Panel& row = Body().Append<Panel>("", COST_ROW, COST_LOOK);
    costRow = &row;
    costHeading = &row.Contents().Append<Label>("", COST_HEADING, Text("upgrade.cost"), Theme::HEADING, Align::Centre);
    costBox = &row.Contents().Append<ResourceCostBox>("costBox", Theme::GROW);
    // Shares the row with the heading and the cost box. ShowBaseLevelRequirement shows either this
    // or those two.
    baseLevelRequiredLabel =
        &row.Contents().Append<Label>("baseLevelRequiredLabel", Theme::GROW, "", REQUIREMENT, Align::Centre);

    workshopRequiredLabel =
        &Body().Append<Label>("workshopRequiredLabel", {}, Text("upgrade.needsWorkshop"), HINT, Align::Centre);
    workshopRequiredLabel->SetActive(false);
}

void UpgradeMenuView::BuildButtons()
{
    buttonRow = &AppendRow(Body(), Theme::Tall(Theme::BUTTON_HEIGHT), Theme::GAP_L);
    demolishButton =
        &AppendButton(*buttonRow, "demolishButton", DEMOLISH, ButtonStyle::Danger, Text("upgrade.demolish"));
    upgradeButton =
        &buttonRow->Append<Button>("upgradeButton", Theme::GROW, Button::Options{.textStyle = Theme::COUNT});
}

void UpgradeMenuView::ShowLevel(const BuildingTemplate& kind, int level)
{
    SetBuildingLabel(kind.GetName());
    SetCurrentImage(PictureOf(kind, level));
    SetCurrentLevelLabel(level);
    SetCurrentDescription(kind.GetLevelDescription(level));
    // Level 0 has a button text of its own.
    SetUpgradeButtonLabel(Text(level == 0 ? "0287" : "0017"));

    const bool isMaxLevel = level >= kind.GetMaxLevel();
    SetMaxLevelModeActive(isMaxLevel);
    // Stops before anything asks for level + 1. With a top level of 3, level 2 goes on to fill in
    // 3, while level 3 ends here and the hidden next card keeps its old contents.
    if (isMaxLevel)
        return;
    SetNextImage(PictureOf(kind, level + 1));
    SetNextLevelLabel(level + 1);
    SetNextDescription(kind.GetLevelDescription(level + 1));
    SetBaseLevelRequiredText(kind.GetBaseLevelRequiredAtLevel(level + 1));
    const ResourceStruct& cost = kind.GetLevelProperties(level + 1).resourceCost;
    // A free upgrade changes the heading, and the cost box is still given the empty cost so that
    // no earlier amounts remain.
    costHeading->SetText(Text(cost.IsEmpty() ? "upgrade.free" : "upgrade.cost"));
    costBox->UpdateCost(cost);
}

void UpgradeMenuView::SetMaxLevelModeActive(bool maxLevelMode)
{
    SetMaxLevelBlockerActive(maxLevelMode);
    nextCard->SetActive(!maxLevelMode);
    arrow->SetActive(!maxLevelMode);
}

void UpgradeMenuView::SetMaxLevelBlockerActive(bool atMaxLevel)
{
    maxLevelCard->SetActive(atMaxLevel);
    costRow->SetActive(!atMaxLevel);
    upgradeButton->SetActive(!atMaxLevel);
    // Has to follow the change to the upgrade button, whose flag it reads.
    RefreshButtonRow();
}

void UpgradeMenuView::SetBaseLevelRequiredBlockerActive(bool notEnoughBaseLevel)
{
    ShowBaseLevelRequirement(notEnoughBaseLevel);
    upgradeButton->SetInteractable(!notEnoughBaseLevel);
}

void UpgradeMenuView::ShowBaseLevelRequirement(bool notEnoughBaseLevel)
{
    costHeading->SetActive(!notEnoughBaseLevel);
    costBox->SetActive(!notEnoughBaseLevel);
    baseLevelRequiredLabel->SetActive(notEnoughBaseLevel);
}

void UpgradeMenuView::SetDemolishButtonActive(bool isActive)
{
    demolishButton->SetActive(isActive);
    RefreshButtonRow();
}

void UpgradeMenuView::RefreshButtonRow()
{
    // Reads each button's own flag, which hiding the row does not change, so the row can come
    // back. A base at its top level has neither button, and the empty row is hidden.
    buttonRow->SetActive(demolishButton->IsActiveSelf() || upgradeButton->IsActiveSelf());
}

} // namespace corvane
