/*
 * Carries the skill points and the attained skills between the skill manager and a save slot. Save
 * overwrites both fields, and Load sets the points before it hands over the skills.
 */
#include "population/records/skill_system_manager_model.h"

#include "population/records/record_limits.h"
#include "population/skills/skill_system_manager.h"
#include "population/skills/skill_tree.h"

#include <algorithm>

namespace corvane {

void SkillSystemManagerModel::Properties(Archive& archive)
{
    RecordLimits::Count(archive, "skillPoints", skillPoints);
    const SkillTree& tree = SkillTree::Get();
    // A skill counts once, so the size of the tree caps the list. The cap holds for archives that
    // are not strict as well, where unknown or repeated names pass.
    archive.List("attainedSkillsUIDs", attainedSkillsUIDs, tree.skills.size());
    // An older version may have had other skills, which are passed over.
    for (const std::string& uid : attainedSkillsUIDs)
        archive.Require(!archive.IsStrict() || (tree.Find(uid) && std::ranges::count(attainedSkillsUIDs, uid) == 1),
                        "attainedSkillsUIDs", "names a skill that does not exist, or one twice");
}

void SkillSystemManagerModel::Save()
{
    const SkillSystemManager& skills = *SkillSystemManager::Instance();
    skillPoints = skills.skillPoints;
    attainedSkillsUIDs = skills.GetAttainedSkillsUIDs();
}

void SkillSystemManagerModel::Load() const
{
    SkillSystemManager& skills = *SkillSystemManager::Instance();
    skills.SetSkillPoints(skillPoints);
    skills.LoadAttainedSkills(attainedSkillsUIDs);
}

} // namespace corvane
