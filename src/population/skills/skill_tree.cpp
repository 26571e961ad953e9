/*
 * Loads all skills once and turns their prerequisite UIDs into pointers. These point into the
 * skills vector, so it must not grow, shrink or be reordered after linking.
 */
#include "population/skills/skill_tree.h"

#include "engine/data/archive.h"

#include <algorithm>

namespace corvane {

const SkillTree& SkillTree::Get()
{
    static const auto tree = engine::LoadData<SkillTree>("skills.json");
    return tree;
}

void SkillTree::Properties(Archive& archive)
{
    archive("skillBases", skillBases);
    archive("skills", skills);
    // Find returns the first match, so a second skill with the same UID gets another's address and
    // is reported.
    for (const Skill& skill : skills)
        archive.Require(Find(skill.UID) == &skill, "skills", "names " + skill.UID + " twice");
    LinkPrerequisites(archive);
}

const Skill* SkillTree::Find(std::string_view uid) const
{
    const auto found = std::ranges::find(skills, uid, &Skill::UID);
    return found == skills.end() ? nullptr : &*found;
}

void SkillTree::LinkPrerequisites(const Archive& archive)
{
    for (Skill& skill : skills)
        for (const std::string& uid : skill.prerequisiteUIDs) {
            // Asking that it come earlier rules out circles, so every skill can be reached.
            const Skill* needed = Find(uid);
            // Within one vector, a lower address means an earlier place. A skill that names itself
            // fails too.
            archive.Require(needed && needed < &skill, "skills", "must list " + uid + " before " + skill.UID);
            skill.prerequisiteSkills.push_back(needed);
        }
}

} // namespace corvane
