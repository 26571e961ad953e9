/*
 * Builds a skill's button once, then restyles it from the skill system each time UpdateSkillButton
 * runs. The skills menu registers that method on its update event, so a change in skills shows
 * only after the event is raised again. Price tag and tick take turns: exactly one is active after
 * an update.
 */
#include "game_ui/skills/skill_button.h"

#include "game_ui/game_ui_controller.h"
#include "game_ui/parts/panel.h"
#include "game_ui/skills/skill_track_component.h"
#include "game_ui/theme/skills_theme.h"
#include "population/skills/skill_system_manager.h"

namespace corvane {

using namespace Theme::Skills;

SkillButton::SkillButton(const Skill& skill, SkillTrackComponent* track)
    : Button({.icon = Sprite::Named(skill.icon), .iconSize = BUTTON_ICON}), skill(skill), track(track)
{
    Panel& price = Contents().Put<Panel>("", PRICE, PRICE_LOOK);
    price.Contents().align = Align::Centre;
    AppendIcon(price.Contents(), Sprite::Named("icons/skill_point"), PRICE_ICON);
    price.Contents().Append<Label>("price", {}, std::to_string(skill.skillPointCost), PRICE_TEXT);
    priceTag = &price;
    tick = &Contents().Put<Image>("", TICK, Sprite::Named("icons/tick"));
    onPress.Add(this, &SkillButton::PressButton);
}

void SkillButton::OpenSkillInfo()
{
    GameUIController::Instance()->ShowSkillsInfoMenu(skill);
}

void SkillButton::UpdateSkillButton()
{
    const SkillSystemManager& skills = *SkillSystemManager::Instance();
    const bool isHeld = skills.SkillAttained(skill);
    // Whether the points suffice is for the info panel to say: a skill that is open looks open however dear it is.
    SetStyle(isHeld ? ButtonStyle::Selected : ButtonStyle::Confirm);
    priceTag->SetActive(!isHeld);
    tick->SetActive(isHeld);
    // A skill without prerequisites has no line leading to it, so its track is null.
    if (track)
        track->SetActivated(isHeld);
    // This has to come before the price is coloured, as the next line reads the state set here.
    SetInteractable(skills.HasPrerequisites(skill));
    priceTag->colour = IsInteractable() ? PRICE_LOOK.colour : LOCKED_PRICE;
}

} // namespace corvane
