/*
 * Reads a skill from the data, puts its changes into effect and describes them to the player.
 * Changes are enacted in the order listed, so if two name the same variable, the later one stands.
 */
#include "population/skills/skill.h"

#include "core/text/localisation_manager.h"
#include "engine/data/archive.h"

namespace corvane {

void Skill::SkillChange::Properties(Archive& archive)
{
    // In the order of the DisplayAs enumerators; keep the two in step.
    static constexpr std::array<std::string_view, 2> DISPLAY_NAMES = {"VALUE", "PERCENTAGE"};
    variableToChange = SkillVariables::ReadChange(archive, newValue);
    archive("textID", textID);
    archive.Named("displayAs", displayAs, DISPLAY_NAMES);
}

std::string Skill::SkillChange::GetDisplayText() const
{
    // The cast drops any fraction: 0.25 is shown as 25%, and 0.125 as 12%.
    if (displayAs == DisplayAs::PERCENTAGE)
        return Text(textID, fmt::format("{}%", static_cast<int>(newValue * 100)));
    return Text(textID, newValue);
}

void Skill::Properties(Archive& archive)
{
    archive("UID", UID);
    archive("nameId", nameId);
    archive("branchId", branchId);
    archive("descriptionId", descriptionId);
    archive("level", level);
    archive("skillPointCost", skillPointCost);
    // Only the UIDs are read here. The SkillTree turns them into pointers once all skills are
    // loaded.
    archive.Optional("prerequisiteSkills", prerequisiteUIDs);
    archive("skillChanges", skillChanges);
    archive("icon", icon);
    archive("row", row);
    archive("column", column);
    archive.Require(skillPointCost >= 0, "skillPointCost", "must not be negative");
    archive.Require(row >= 0, "row", "must not be negative");
    archive.Require(column >= 0, "column", "must not be negative");
}

void Skill::EnactChanges() const
{
    for (const SkillChange& change : skillChanges)
        change.EnactChange();
}

std::string Skill::GetChangesDescription() const
{
    std::string lines;
    for (const SkillChange& change : skillChanges)
        lines += change.GetDisplayText() + '\n';
    return lines;
}

} // namespace corvane
