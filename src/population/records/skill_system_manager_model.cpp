#include "population/records/skill_system_manager_model.h"

#include "population/records/record_limits.h"
#include "population/skills/skill_system_manager.h"

namespace corvane {

void SkillSystemManagerModel::Properties(Archive& archive)
{
    archive("skillPoints", skillPoints);
    archive("attainedSkillsUIDs", attainedSkillsUIDs);
    archive.Require(skillPoints <= RecordLimits::LARGEST_COUNT, "skillPoints", "is too large");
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
