#include "game_ui/skills/skill_track_component.h"

#include "game_ui/theme/skills_theme.h"

namespace corvane {

void SkillTrackComponent::SetActivated(bool isActivated)
{
    // Branches share their stem, where a lit one has to lie on top.
    if (!std::exchange(activated, isActivated) && isActivated)
        MoveUnder(*Parent());
    UpdateSprite();
}

void SkillTrackComponent::UpdateSprite()
{
    if (trackComponent == TrackComponent::none)
        sprite = {};
    else
        sprite = Sprite::Named(trackComponent == TrackComponent::branch ? "ui/track_branch" : "ui/track");
    colour = activated ? Theme::Skills::LIT_TRACK : Theme::Skills::TRACK;
}

} // namespace corvane
