#pragma once

#include "core/engine_names.h"

#include <string>
#include <vector>

namespace corvane {

/// The skill points and skills in a save slot.
struct SkillSystemManagerModel {
    void Properties(Archive& archive);
    void Save();
    void Load() const;

    int skillPoints = 0;
    /// In the order they were attained.
    std::vector<std::string> attainedSkillsUIDs;
};

} // namespace corvane
