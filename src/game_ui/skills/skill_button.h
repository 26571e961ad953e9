#pragma once

#include "game_ui/parts/widgets.h"

namespace corvane {

class SkillTrackComponent;
struct Skill;

/// One skill in the tree: gold when it is held, green when it can be bought, teal when only the points are lacking,
/// and disabled until its prerequisites are held.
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
