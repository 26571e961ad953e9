#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"

#include <span>

namespace corvane {

struct Skill;

/// The skill tree, a card for each branch, under the points there are to spend. A skill's button is named after its
/// UID: "boots_1Button".
class SkillsMenuController : public Singleton<SkillsMenuController, MenuFrame> {
public:
    SkillsMenuController();

    void UpdateSkillsMenu();
    template <class Owner, class Listener>
    void AddOnUpdateSkillsMenuListener(Owner* owner, Listener action)
    {
        OnUpdateSkillsMenuEvent.Add(owner, action);
    }

    Event<> OnUpdateSkillsMenuEvent;

private:
    void OnEnable() override;
    void BuildHeader();
    void BuildBranch(Stack& list, std::span<const Skill* const> skills);

    Label* skillPointsLabel = nullptr;
    /// What is scaled in on opening.
    Widget* Content = nullptr;
};

} // namespace corvane
