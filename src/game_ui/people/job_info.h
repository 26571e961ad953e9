#pragma once

#include "core/engine_names.h"
#include "engine/graphics/sprite.h"
#include "population/citizens/role.h"
#include "population/skills/skill_variables.h"

#include <string>
#include <vector>

namespace corvane {

/// What the job card tells of a role: text keys, pictures and a figure.
struct JobInfo {
    struct VariableContainer {
        /// The skill value as it is now if there is one, else the constant.
        float Value() const;

        FloatVariable SkillVariables::*dynamic = nullptr;
        float constant = 0;
        /// 100 makes a percentage of a chance.
        float shownTimes = 1;
    };

    Role role;
    std::string jobTitleID;
    std::string statsTextID;
    std::string descriptionID1;
    /// Takes the two value texts: what the role needs in its hands, and where it works.
    std::string descriptionID2;
    std::string descriptionValueID1;
    std::string descriptionValueID2;
    std::vector<VariableContainer> dynamicStatsValues;
    /// What the role brings the settlement.
    Sprite mugShotSprite;
    Sprite gameCharacterSprite;
    Sprite requires1Sprite;
    Sprite requires2Sprite;
    Colour sky;
};

/// One for each role that is trained in the people menu, in its order. They last as long as the process.
const std::vector<JobInfo>& JobInfos();

} // namespace corvane
