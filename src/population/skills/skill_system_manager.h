#pragma once

#include "core/singleton.h"
#include "population/skills/skill.h"

namespace corvane {

/// The run's skill points and skills. Making it puts every skill value back to its base.
class SkillSystemManager : public Singleton<SkillSystemManager> {
public:
    SkillSystemManager();

    void InitialiseSkillValues();

    void SetSkillPoints(int points);
    void AwardSkillPoints(int amount);
    void SpendSkillPoints(int amount);

    bool SkillAttained(const Skill& skill) const;
    bool HasPrerequisites(const Skill& skill) const;
    /// Whether the points and the prerequisites are there.
    bool CanAttain(const Skill& skill) const;
    /// Asks for neither points nor prerequisites: that is up to the caller.
    void AttainSkill(const Skill& skill, bool subtractSkillPoints, bool playSound);

    std::vector<std::string> GetAttainedSkillsUIDs() const;
    /// Attains them again in the same order, so that every value comes out as it was. Unknown ones are ignored.
    void LoadAttainedSkills(const std::vector<std::string>& UIDs);

    const std::vector<Skill>& skills;
    /// In the order they were attained.
    std::vector<const Skill*> attainedSkills;
    int skillPoints = 0;

    /// The skills menu is out of date.
    Event<> skillsChanged;
    /// Asks whether the skills menu is open: a listener sets the flag if so.
    Event<bool&> askSkillsMenuOpen;

private:
    void ReportAchievements() const;
};

} // namespace corvane
