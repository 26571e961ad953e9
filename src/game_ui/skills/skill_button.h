#pragma once

#include "game_ui/parts/widgets.h"

namespace corvane {

class SkillTrackComponent;
struct Skill;

/// One skill in the tree: gold when it is held, and green once its prerequisites are held, whether or not the points
/// are there yet; until then it is disabled, with its price dimmed. A press opens its info panel, which says whether
/// it can be bought.
class SkillButton : public Button {
public:
    /// `track` may be null.
    SkillButton(const Skill& skill, SkillTrackComponent* track);

    void PressButton() { OpenSkillInfo(); }
    void OpenSkillInfo();
    void UpdateSkillButton();

private:
    const Skill& skill;
    Ref<SkillTrackComponent> track;
    Image* priceTag = nullptr;
    Widget* tick = nullptr;
};

} // namespace corvane
