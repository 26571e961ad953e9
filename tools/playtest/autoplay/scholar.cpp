/*
 * Goes through the skill list afresh on each call and hands at most one skill to the menus,
 * keeping nothing in between.
 */
#include "autoplay/scholar.h"

#include "autoplay/menus.h"
#include "autoplay/town.h"
#include "population/skills/skill_system_manager.h"

namespace corvane::playtest::Scholar {

namespace {

bool IsOfUse(const Skill& skill)
{
    return skill.branchId != "skill.branch.rifles" || Town::People().Count(Role::Sniper) > 0;
}

} // namespace

void Study()
{
    const SkillSystemManager& system = *SkillSystemManager::Instance();
    const Skill* cheapest = nullptr;
    // The strict comparison lets the earlier of two equally cheap skills win, so the list's order
    // settles ties.
    for (const Skill& skill : system.skills)
        if (!system.SkillAttained(skill) && system.HasPrerequisites(skill) && IsOfUse(skill) &&
            (!cheapest || skill.skillPointCost < cheapest->skillPointCost))
            cheapest = &skill;
    if (cheapest)
        Menus::Attain(*cheapest);
}

} // namespace corvane::playtest::Scholar
