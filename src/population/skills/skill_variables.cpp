/*
 * One table ties each value's name in the data to its field and its permitted range. Properties
 * uses it to read the base values, and ReadChange to read what a skill sets, so both are held to
 * the same limits. A new variable needs a row here, or it is neither loaded nor open to skills.
 */
#include "population/skills/skill_variables.h"

#include "engine/data/archive.h"
#include "population/skills/skill_tree.h"

#include <algorithm>
#include <limits>

namespace corvane {

namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::max();
/// Anyone slower would never get anywhere.
constexpr float SLOWEST = 0.01f;

/// A value's name in the data and what it may be set to.
struct Entry {
    std::string_view name;
    SkillVariables::Field field;
    // A row without limits of its own takes zero and above.
    float least = 0;
    float most = UNLIMITED;
};

// Raise the size along with the rows. Too many rows do not compile, but too few leave an entry
// whose null field Properties would follow.
constexpr std::array<Entry, 12> ENTRIES = {{
    {"KnifeFighterMaxDamage", &SkillVariables::KnifeFighterMaxDamage},
    {"KnifeFighterMinDamage", &SkillVariables::KnifeFighterMinDamage},
    {"KnifeFighterAverageNoiseRadius", &SkillVariables::KnifeFighterAverageNoiseRadius},
    {"KnifeFighterCooldownTime", &SkillVariables::KnifeFighterCooldownTime},
    {"LumberjackInventorySize", &SkillVariables::LumberjackInventorySize, 1},
    {"ScavangerInventorySize", &SkillVariables::ScavangerInventorySize, 1},
    {"HunterInventorySize", &SkillVariables::HunterInventorySize, 1},
    {"CitizenMoveSpeed", &SkillVariables::CitizenMoveSpeed, SLOWEST},
    {"CitizenJobMoveSpeed", &SkillVariables::CitizenJobMoveSpeed, SLOWEST},
    {"SniperAccuracy", &SkillVariables::SniperAccuracy, 0, 1},
    {"SniperCriticalHitChance", &SkillVariables::SniperCriticalHitChance, 0, 1},
    {"SniperAverageNoiseRadius", &SkillVariables::SniperAverageNoiseRadius},
}};

void RequireInRange(const Archive& archive, std::string_view property, const Entry& entry, float value)
{
    // Both ends are allowed: an accuracy of 1 passes and 1.01 does not. NaN fails, as its
    // comparisons are false.
    archive.Require(value >= entry.least && value <= entry.most, property, "is out of this value's range");
}

} // namespace

SkillVariables& SkillVariables::Get()
{
    // A copy, so that skills overwrite these values while the tree keeps the bases for the next
    // reset.
    static SkillVariables values = SkillTree::Get().skillBases;
    return values;
}

SkillVariables::Field SkillVariables::ReadChange(Archive& archive, float& newValue)
{
    std::string name;
    archive("variableToChange", name);
    archive("newValue", newValue);
    const auto entry = std::ranges::find(ENTRIES, name, &Entry::name);
    archive.Require(entry != ENTRIES.end(), "variableToChange", "is no skill value");
    RequireInRange(archive, "newValue", *entry, newValue);
    return entry->field;
}

void SkillVariables::Properties(Archive& archive)
{
    for (const Entry& entry : ENTRIES) {
        archive(entry.name, (this->*entry.field).Value);
        RequireInRange(archive, entry.name, entry, (this->*entry.field).Value);
    }
}

} // namespace corvane
