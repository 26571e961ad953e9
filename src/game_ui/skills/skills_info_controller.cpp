/*
 * Fills one shared dialog with whichever skill is in focus and carries out its purchase.
 * SetSkillFocus writes every text and picture and binds the unlock button to that skill; a press
 * then closes the dialog, attains the skill if that is still possible, and refreshes the skills
 * menu behind it.
 */
#include "game_ui/skills/skills_info_controller.h"

#include "core/kit/shadow_string_label.h"
#include "game_ui/game_ui_controller.h"
#include "game_ui/skills/skills_menu_controller.h"
#include "game_ui/theme/skills_theme.h"
#include "population/skills/skill_system_manager.h"

namespace corvane {

using namespace Theme::Skills;

namespace {

// Held skills are ruled out here, so the button and the purchase itself both refuse a second buy
// by the same test.
bool CanUnlock(const Skill& skill)
{
    const SkillSystemManager& skills = *SkillSystemManager::Instance();
    return !skills.SkillAttained(skill) && skills.CanAttain(skill);
}

void Unlock(const Skill& skill)
{
    GameUIController::Instance()->HideSkillInfoMenu();
    // Tested again at the press, since the state may have changed after the button was last
    // enabled by ShowOffer.
    if (CanUnlock(skill))
        SkillSystemManager::Instance()->AttainSkill(skill, true, true);
    // Runs whether or not the skill was attained, so the points and buttons match the skill system
    // either way.
    SkillsMenuController::Instance()->UpdateSkillsMenu();
}

} // namespace

SkillsInfoController::SkillsInfoController() : Singleton("", Shape::Dialog)
{
    BuildHeader();
    descriptionText = &AppendParagraph(Body(), "descriptionText", {}, "", Theme::PROSE);
    Stack& changes = Body().Append<Panel>("", {}, Theme::Panels::HOLLOW, Stack::Direction::Column).Contents();
    changesText = &AppendParagraph(changes, "changesText", {}, "", Theme::FIGURE);
    BuildFooter();
}

void SkillsInfoController::BuildHeader()
{
    Stack& header = AppendRow(Body(), INFO_HEADER, Theme::GAP_XL);
    iconTile = &header.Append<Image>("", INFO_TILE);
    skillIconTargetGraphic = &iconTile->Put<Image>("", engine::Placement::Fill(INFO_ICON_PADDING));
    Stack& words = AppendColumn(header, Theme::GROW, Theme::GAP_S, Align::Centre);
    skillNameText = &words.Append<Label>("skillNameText", {}, "", Theme::HEADING);
    levelText = &words.Append<Label>("levelText", {}, "", Theme::PROSE);
}

void SkillsInfoController::BuildFooter()
{
    Stack& footer = AppendRow(Body(), Theme::Tall(Theme::BUTTON_HEIGHT));
    // The cost and the learned text both grow to fill the footer, but ShowOffer keeps just one of
    // them active, so the unlock button stays at the end.
    skillCostText =
        &footer.Append<ShadowStringLabel>("skillCostText", Theme::GROW, "", Theme::FIGURE, TEXT_SHADOW_COLOUR);
    purchasedText = &footer.Append<ShadowStringLabel>("purchasedText", Theme::GROW, Text("skills.learned"),
                                                      Theme::COUNT.WithColour(Theme::CONFIRM), TEXT_SHADOW_COLOUR);
    unlockButton = &AppendButton(footer, "unlockButton", UNLOCK, ButtonStyle::Confirm, Text("skills.unlock"));
}

void SkillsInfoController::SetSkillFocus(const Skill& skill)
{
    ShowOffer(skill);
    SetSkillIconImage(Sprite::Named(skill.icon));
    SetLevel(skill.level);
    SetSkillName(Text(skill.nameId));
    // The branch serves as the title of the dialog; the skill's own name is the heading inside it.
    SetBranchText(Text(skill.branchId));
    SetDescriptionText(Text(skill.descriptionId));
    SetSkillChangeText(skill.GetChangesDescription());
    SetSkillCost(skill.skillPointCost);
}

void SkillsInfoController::ShowOffer(const Skill& skill)
{
    const bool isHeld = SkillSystemManager::Instance()->SkillAttained(skill);
    const bool isOnOffer = CanUnlock(skill);
    // Three states, tested in this order: held, can be bought now, and neither, which covers both
    // missing prerequisites and missing points.
    iconTile->sprite = Sprite::Named(isHeld      ? "ui/button_selected#pressed"
                                     : isOnOffer ? "ui/button_confirm#pressed"
                                                 : "ui/button_disabled");
    skillCostText->SetActive(!isHeld);
    skillCostText->SetColor(isOnOffer ? Theme::INK : Theme::WARNING);
    purchasedText->SetActive(isHeld);
    unlockButton->SetInteractable(isOnOffer);
    // The skill is captured by reference and read at the press, so it has to outlive this action.
    // A temporary or a local copy must not be passed to SetSkillFocus.
    SetButtonAction([&skill] { Unlock(skill); });
}

void SkillsInfoController::SetSkillCost(int cost)
{
    skillCostText->SetText(fmt::format("{} {}", Text("0343", cost), Text("0347")));
}

void SkillsInfoController::SetSkillChangeText(std::string text)
{
    // The last line's break would leave an empty line in the box.
    if (text.ends_with('\n'))
        text.pop_back();
    changesText->SetText(std::move(text));
}

} // namespace corvane
