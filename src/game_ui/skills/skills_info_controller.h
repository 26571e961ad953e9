/*
 * Declares a single dialog that is reused for every skill instead of one for each. SetSkillFocus
 * is the way in: it calls the other setters, which each replace one part and leave the rest as it
 * was, so calling one alone can mix two skills.
 */
#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"

namespace corvane {

class ShadowStringLabel;
struct Skill;

/// The panel that describes one skill and sells it.
class SkillsInfoController : public Singleton<SkillsInfoController, MenuFrame> {
public:
    SkillsInfoController();

    void SetSkillFocus(const Skill& skill);
    /// Replaces the action set before.
    void SetButtonAction(Action newMethod) { unlockButton->SetOnPress(std::move(newMethod), true); }
    void SetLevel(int level) { levelText->SetText(Text("0059", level)); }
    void SetSkillCost(int cost);
    void SetSkillIconImage(Sprite icon) { skillIconTargetGraphic->sprite = icon; }
    void SetSkillName(std::string text) { skillNameText->SetText(std::move(text)); }
    void SetBranchText(std::string text) { SetTitle(std::move(text)); }
    void SetDescriptionText(std::string text) { descriptionText->SetText(std::move(text)); }
    void SetSkillChangeText(std::string text);

private:
    void BuildHeader();
    void BuildFooter();
    void ShowOffer(const Skill& skill);

    // The widgets below belong to the dialog's layout. The constructor fills all these pointers
    // through the Build methods, and the setters use them without a null check.
    Image* iconTile = nullptr;
    Image* skillIconTargetGraphic = nullptr;
    Label* skillNameText = nullptr;
    Label* levelText = nullptr;
    Label* descriptionText = nullptr;
    Label* changesText = nullptr;
    ShadowStringLabel* skillCostText = nullptr;
    ShadowStringLabel* purchasedText = nullptr;
    Button* unlockButton = nullptr;
};

} // namespace corvane
