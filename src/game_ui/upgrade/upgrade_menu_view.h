#pragma once

#include "game_ui/parts/menu_frame.h"
#include "game_ui/upgrade/level_card.h"

namespace corvane {

class ResourceCostBox;
struct BuildingTemplate;

/// A building's level beside its next one, the cost of that, and the buttons to upgrade and demolish, which are not
/// bound. The demolish button starts hidden.
class UpgradeMenuView : public MenuFrame {
public:
    UpgradeMenuView();

    /// Fills everything that follows from the kind and the level alone.
    void ShowLevel(const BuildingTemplate& kind, int level);

    void SetBuildingLabel(std::string text) { SetTitle(std::move(text)); }
    void SetCurrentImage(Sprite sprite) { currentCard->SetImage(sprite); }
    void SetCurrentLevelLabel(int currentLevel) { currentCard->SetLevel(currentLevel); }
    void SetCurrentDescription(std::string text) { currentCard->SetDescription(std::move(text)); }
    void SetNextImage(Sprite sprite) { nextCard->SetImage(sprite); }
    void SetNextLevelLabel(int nextLevel) { nextCard->SetLevel(nextLevel); }
    void SetNextDescription(std::string text) { nextCard->SetDescription(std::move(text)); }
    void SetBaseLevelRequiredText(int levelRequired) { baseLevelRequiredLabel->SetText(Text("0064", levelRequired)); }
    void SetUpgradeButtonLabel(std::string text) { upgradeButton->SetButtonText(std::move(text)); }
    void ShowDemolishButton() { SetDemolishButtonActive(true); }
    void HideDemolishButton() { SetDemolishButtonActive(false); }

    /// At the top level there is no next level, no cost and no upgrade button.
    void SetMaxLevelModeActive(bool maxLevelMode);
    void SetMaxLevelBlockerActive(bool atMaxLevel);
    /// Names the main base's level in place of the cost.
    void SetBaseLevelRequiredBlockerActive(bool notEnoughBaseLevel);

    ResourceCostBox* costBox = nullptr;
    Button* demolishButton = nullptr;
    Button* upgradeButton = nullptr;

protected:
    /// The blocker without its hold on the upgrade button.
    void ShowBaseLevelRequirement(bool notEnoughBaseLevel);

    /// Between the levels and the cost, for what only some kinds of building have.
    Stack* sections = nullptr;
    /// Under the cost, and hidden at first.
    Label* workshopRequiredLabel = nullptr;

private:
    void BuildCards();
    void BuildCostRow();
    void BuildButtons();
    void SetDemolishButtonActive(bool isActive);
    void RefreshButtonRow();

    LevelCard* currentCard = nullptr;
    LevelCard* nextCard = nullptr;
    Widget* arrow = nullptr;
    Widget* maxLevelCard = nullptr;
    Widget* costRow = nullptr;
    Label* costHeading = nullptr;
    Label* baseLevelRequiredLabel = nullptr;
    Widget* buttonRow = nullptr;
};

} // namespace corvane
