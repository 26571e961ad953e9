/*
 * Keeps the run's skill points and attained skills, and writes what they change into the shared
 * SkillVariables. To buy a skill, the caller asks CanAttain and then calls AttainSkill, which
 * enacts, records and charges for it. Loading a save takes the same path without charge or sound.
 */
#include "population/skills/skill_system_manager.h"

#include "core/achievements/games_service_manager.h"
#include "core/constants/global_variables.h"
#include "core/util/list_tools.h"
#include "feedback/audio/audio_manager.h"
#include "population/skills/skill_tree.h"

namespace corvane {

namespace {

constexpr float SKILLS_TO_BE_PROFICIENT = 5;
constexpr float SKILLS_TO_BE_EXPERIENCED = 15;
constexpr SoundOptions POINT_SOUND{.volume = 0.15f, .pitch = 2, .varyPitch = true, .maxPitchDelta = 0.2f};
constexpr SoundOptions ATTAIN_SOUND{.volume = 0.7f, .varyPitch = true, .maxPitchDelta = 0.05f};

void Play(AudioClip clip, const SoundOptions& options)
{
    AudioManager::Instance()->PlayGlobalSound(clip, AudioManager::MixerGroup::SFX, options);
}

} // namespace

SkillSystemManager::SkillSystemManager() : skills(SkillTree::Get().skills)
{
    // The values are static and outlive this object, so those of an earlier run would otherwise
    // carry over.
    InitialiseSkillValues();
}

void SkillSystemManager::InitialiseSkillValues()
{
    SkillVariables::Get() = SkillTree::Get().skillBases;
}

void SkillSystemManager::SetSkillPoints(int points)
{
    // Spending 5 points out of 3 leaves 0, not -2.
    skillPoints = std::max(points, 0);
}

void SkillSystemManager::AwardSkillPoints(int amount)
{
    skillPoints += amount;
    // It starts as false, so without a listener the menu counts as closed, and the points are
    // added without refresh or sound.
    bool isMenuOpen = false;
    askSkillsMenuOpen.Raise(isMenuOpen);
    if (!isMenuOpen)
        return;
    skillsChanged.Raise();
    Play(AudioManager::SOUNDS.SFX.BLACKSMITH_WORK, POINT_SOUND);
}

void SkillSystemManager::SpendSkillPoints(int amount)
{
    SetSkillPoints(skillPoints - amount);
    skillsChanged.Raise();
}

bool SkillSystemManager::SkillAttained(const Skill& skill) const
{
    // Skills are compared by address, so pass the one in the SkillTree: a copy would never count
    // as attained.
    return ListTools::Contains(attainedSkills, &skill);
}

bool SkillSystemManager::HasPrerequisites(const Skill& skill) const
{
    // A skill without prerequisites passes, as all_of is true for an empty list.
    return std::ranges::all_of(skill.prerequisiteSkills,
                               [this](const Skill* needed) { return SkillAttained(*needed); });
}

bool SkillSystemManager::CanAttain(const Skill& skill) const
{
    return GlobalVariables::GOD_MODE || (skillPoints >= skill.skillPointCost && HasPrerequisites(skill));
}

void SkillSystemManager::AttainSkill(const Skill& skill, bool subtractSkillPoints, bool playSound)
{
    if (SkillAttained(skill))
        return Log::Warning("Trying to attain a skill which has already been attained");
    skill.EnactChanges();
    attainedSkills.push_back(&skill);
    // Loading charges nothing and so reports no achievements either. The skill is already in the
    // list here, so the count includes it.
    if (subtractSkillPoints && !GlobalVariables::GOD_MODE) {
        SpendSkillPoints(skill.skillPointCost);
        ReportAchievements();
    }
    if (playSound)
        Play(AudioManager::SOUNDS.SFX.SKILL_UPGRADE, ATTAIN_SOUND);
}

void SkillSystemManager::ReportAchievements() const
{
    GamesServiceManager& service = *GamesServiceManager::Instance();
    const auto attained = static_cast<float>(attainedSkills.size());
    service.IncrementAchievement(Achievements::s_proficient, attained, SKILLS_TO_BE_PROFICIENT);
    service.IncrementAchievement(Achievements::s_experienced, attained, SKILLS_TO_BE_EXPERIENCED);
    // No skill is recorded twice, so equal sizes mean that all are attained.
    if (attainedSkills.size() == skills.size())
        service.UnlockAchievement(Achievements::s_expert);
}

std::vector<std::string> SkillSystemManager::GetAttainedSkillsUIDs() const
{
    std::vector<std::string> uids;
    for (const Skill* skill : attainedSkills)
        uids.push_back(skill->UID);
    return uids;
}

void SkillSystemManager::LoadAttainedSkills(const std::vector<std::string>& UIDs)
{
    for (const std::string& uid : UIDs)
        if (const Skill* skill = SkillTree::Get().Find(uid))
            AttainSkill(*skill, false, false);
    // Raised once for the whole list, since attaining without charge does not raise it.
    skillsChanged.Raise();
}

} // namespace corvane
