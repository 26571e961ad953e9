/*
 * Buys skills and checks their price, their order, their texts and the values they set. Attaining
 * a skill changes the shared SkillVariables, so a load has to rebuild these from the saved skills
 * instead of adding to what an earlier run left there.
 */
#include "../population_test.h"
#include "core/achievements/achievements.h"
#include "core/text/localisation_manager.h"
#include "engine/data/archive.h"
#include "engine/graphics/sprite.h"
#include "population/skills/skill_system_manager.h"
#include "population/skills/skill_tree.h"

namespace corvane::test {

namespace {

class Skills : public PopulationTest {
protected:
    static SkillSystemManager& Manager() { return *SkillSystemManager::Instance(); }
    static const Skill& Named(std::string_view uid) { return *SkillTree::Get().Find(uid); }
};

TEST_F(Skills, ASkillNeedsItsPointsAndPrerequisitesAndIsPaidForOnce)
{
    const Skill& first = Named("boots_1");
    const Skill& second = Named("boots_2");
    EXPECT_FALSE(Manager().CanAttain(first));
    Manager().AwardSkillPoints(first.skillPointCost + second.skillPointCost);
    // The points now suffice for both skills, so only the missing first one can hold the second
    // back.
    EXPECT_FALSE(Manager().CanAttain(second));

    Manager().AttainSkill(first, true, true);
    // The repeat is refused with a logged message and costs nothing: what remains is exactly the
    // price of the second skill.
    Manager().AttainSkill(first, true, true);

    EXPECT_EQ(TakeLogged("already been attained"), 1);
    EXPECT_EQ(Manager().skillPoints, second.skillPointCost);
    EXPECT_EQ(SkillVariables::Get().CitizenMoveSpeed.Value, first.skillChanges[0].newValue);
    EXPECT_TRUE(Manager().CanAttain(second));
}

TEST_F(Skills, EverySkillCanBeShownAndBoughtAndTheLastMakesAnExpert)
{
    // Each skill is bought in list order with no more points than its own cost, so the list must
    // name prerequisites before the skills that need them.
    for (const Skill& skill : Manager().skills) {
        for (const std::string& key : {skill.nameId, skill.branchId, skill.descriptionId})
            EXPECT_NE(Text(key), "");
        EXPECT_TRUE(Sprite::Exists(skill.icon)) << skill.icon;
        // The description has one line for every change, each ended by a line break.
        EXPECT_EQ(std::ranges::count(skill.GetChangesDescription(), '\n'), std::ssize(skill.skillChanges));
        // Checked before every purchase, the last included, so one skill short of the full set is
        // not yet enough.
        EXPECT_FALSE(Achievements::s_expert.IsUnlocked());
        Manager().AwardSkillPoints(skill.skillPointCost);
        ASSERT_TRUE(Manager().CanAttain(skill)) << skill.UID;
        Manager().AttainSkill(skill, true, false);
    }
    for (const Achievement earned : {Achievements::s_proficient, Achievements::s_experienced, Achievements::s_expert})
        EXPECT_TRUE(earned.IsUnlocked()) << earned.id;
}

TEST_F(Skills, ALoadGivesTheValuesOfTheSaveAndNothingOfAnotherRun)
{
    // Attained against the usual order and without any points awarded; the load must arrive at the
    // same values that this order gave.
    Manager().AttainSkill(Named("boots_2"), false, false);
    Manager().AttainSkill(Named("boots_1"), false, false);
    const std::string values = engine::ToJson(SkillVariables::Get());
    SaveAndLoad();
    // Attained after the save. Entering the game again must take its effect back out of the shared
    // values.
    Manager().AttainSkill(Named("aim_1"), false, false);

    EnterGame();
    EXPECT_EQ(engine::ToJson(SkillVariables::Get()), values);

    LoadEdited([](SaveFileModel& slot) { slot.skillSystemManagerModel = {}; });
    EXPECT_EQ(Manager().skillPoints, 0);
    EXPECT_TRUE(Manager().attainedSkills.empty());

    SaveFileModel slot = Saved();
    // A negative number of points, a skill that does not exist and the same skill twice: each must
    // be refused, not trimmed to something usable.
    for (const SkillSystemManagerModel& impossible :
         {SkillSystemManagerModel{-3, {}}, {0, {"forgotten"}}, {0, {"boots_1", "boots_1"}}}) {
        slot.skillSystemManagerModel = impossible;
        StoreBody(engine::ToJsonAsItStands(slot));
        EXPECT_THROW(EnterGame(), engine::FileError);
    }
}

TEST_F(Skills, APercentageIsCutAndAValueKeepsItsDigits)
{
    const auto shown = [](float value, Skill::DisplayAs displayAs) {
        // The change points at no variable, as only its text is asked for.
        return Skill::SkillChange{value, nullptr, "skill.change.accuracy", displayAs}.GetDisplayText();
    };
    // 0.255 is 25.5 percent, which is cut to 25 and not rounded up to 26.
    EXPECT_THAT(shown(0.255f, Skill::DisplayAs::PERCENTAGE), testing::HasSubstr(" 25% "));
    EXPECT_THAT(shown(1.5f, Skill::DisplayAs::VALUE), testing::HasSubstr(" 1.5 "));
}

} // namespace

} // namespace corvane::test
