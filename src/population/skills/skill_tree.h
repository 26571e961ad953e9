#pragma once

#include "population/skills/skill.h"

namespace corvane {

/// Every skill, and the values that a run begins with: assets/data/skills.json.
struct SkillTree {
    static const SkillTree& Get();

    // Skills point at their prerequisites, so a copy would point into the original.
    SkillTree() = default;
    SkillTree(SkillTree&&) = default;

    void Properties(Archive& archive);
    /// Null if there is none.
    const Skill* Find(std::string_view uid) const;

    SkillVariables skillBases;
    /// Those that can be bought.
    std::vector<Skill> skills;

private:
    void LinkPrerequisites(const Archive& archive);
};

} // namespace corvane
