#pragma once

#include "core/engine_names.h"
#include "population/skills/skill_variables.h"

#include <string>
#include <vector>

namespace corvane {

/// Something to buy with skill points. All skills are data, and live in the SkillTree.
struct Skill {
    enum class DisplayAs { VALUE, PERCENTAGE };

    struct SkillChange {
        void Properties(Archive& archive);
        /// Replaces the value; it does not add to it.
        void EnactChange() const { (SkillVariables::Get().*variableToChange).Value = newValue; }
        std::string GetDisplayText() const;

        float newValue = 0;
        SkillVariables::Field variableToChange = nullptr;
        std::string textID;
        DisplayAs displayAs = DisplayAs::VALUE;
    };

    void Properties(Archive& archive);
    void EnactChanges() const;
    /// One line for each change, each ending in a line break.
    std::string GetChangesDescription() const;

    /// What saves know it by: never change one.
    std::string UID;
    std::string nameId;
    std::string branchId;
    std::string descriptionId;
    int level = 1;
    int skillPointCost = 0;
    std::vector<std::string> prerequisiteUIDs;
    std::vector<const Skill*> prerequisiteSkills;
    std::vector<SkillChange> skillChanges;

    /// The name of its sprite. The skills menu frames it as attained, available or out of reach.
    std::string icon;
    /// Its cell in the tree. A branch is a run of rows, and a prerequisite lies one column further left.
    int row = 0;
    int column = 0;
};

} // namespace corvane
