/*
 * Moves people in and out of roles and checks that heads, tools, health records and wall posts
 * stay in step. Training takes an unassigned person and, for most roles here, a tool; a release
 * gives back one, both or neither, depending on how the person left. The later tests follow
 * fighters and snipers on the walls, where the order in which people were enrolled and the share
 * of each wall decide the outcome.
 */
#include "../population_test.h"
#include "core/achievements/achievements.h"
#include "defence/knife_fighters/knife_fighter.h"
#include "defence/snipers/sniper.h"
#include "defence/walls/wall_gate.h"
#include "defence/zombies/zombie.h"
#include "engine/data/games_service.h"

namespace corvane::test {

namespace {

using Roster = PopulationTest;
using testing::ElementsAre;

TEST_F(Roster, TrainingNeedsAPersonAToolAndAPlace)
{
    const char* refusal = "Couldn't add farmer as there weren't enough tools or people";
    // There is a hoe and someone to take it, so the missing farm alone causes the first refusal.
    Inventory().GainTools({.hoes = 1});
    People().AddFarmer();
    EXPECT_EQ(TakeLogged(refusal), 1) << "no farm";

    Build("Farm", 2);
    People().AddFarmer();
    EXPECT_EQ(People().GetFarmerCount(), 1);
    EXPECT_EQ(Inventory().GetToolStock(Tool::HOE), 0);
    EXPECT_EQ(People().GetCitizenCount(), 5);
    // The farmer took the last unassigned person and the only hoe. Releasing the hunter then cures
    // the lack of people but not the lack of a hoe, which tells the two conditions apart.
    EXPECT_FALSE(People().CanAddScavenger()) << "nobody left";

    People().RemoveLastHunter();
    EXPECT_TRUE(People().CanAddScavenger());
    EXPECT_FALSE(People().CanAddFarmer()) << "no hoe";
}

TEST_F(Roster, RecruitsAllOrNobodyAndPostsThePopulationItReaches)
{
    ShrinkTo(People().citizenCapacity - 2);
    const std::size_t records = People().meals.GetCitizenHealths().size();
    // Three do not fit into two free places, and the group is turned away whole instead of being
    // cut to two.
    People().RecruitNewCitizen(3);
    EXPECT_EQ(People().GetCitizenCount(), People().citizenCapacity - 2);
    People().RecruitNewCitizen(2);
    EXPECT_EQ(People().GetCitizenCount(), People().citizenCapacity);
    // Every recruit brings a health record, and the refused group must have left none behind.
    EXPECT_EQ(People().meals.GetCitizenHealths().size(), records + 2);
    EXPECT_EQ(engine::GamesService::BestScore(Leaderboards::s_population), People().citizenCapacity);
}

TEST_F(Roster, ReleaseReturnsThePersonAndTheToolAsItShouldAndOnlyOnce)
{
    struct Case {
        bool died, emigrant, outside;
        int people, axes, recovered;
    };
    // A plain release keeps the person and returns the axe without counting it as recovered. An
    // emigrant hands the axe in even from outside, and so does someone who dies inside; only a
    // death outside loses it, leaving 0 axes.
    for (const Case row : {Case{false, false, true, 5, 1, 0}, Case{false, true, true, 4, 1, 1},
                           Case{true, false, false, 4, 1, 1}, Case{true, false, true, 4, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << row.died << row.emigrant << row.outside);
        // Enters the game anew for each row, so that the people, tools and statistics of one row
        // do not add to the next.
        EnterGame();
        Citizen& lumberjack = First(Role::Lumberjack);
        ASSERT_TRUE(RunUntil([&] { return lumberjack.IsOutsideCorvane == row.outside; }, 20));
        const int outside = People().safety.NoOfCitizensOutsideBase;

        People().RemoveCitizen(&lumberjack, row.died, row.emigrant);
        // The repeated call must change nothing. Otherwise the population would drop twice, a
        // second axe would appear or the outside count would fall by two.
        People().RemoveCitizen(&lumberjack, row.died, row.emigrant);

        EXPECT_EQ(People().GetCitizenCount(), row.people);
        EXPECT_EQ(Inventory().GetToolStock(Tool::AXE), row.axes);
        EXPECT_EQ(Stats().ToolsRecovered.currentValue, row.recovered);
        EXPECT_EQ(Stats().Emigrants.currentValue, row.emigrant ? 1 : 0);
        EXPECT_EQ(People().safety.NoOfCitizensOutsideBase, outside - (row.outside ? 1 : 0));
    }
}

TEST_F(Roster, SomeoneReleasedAStepFromTheGateIsNeverCountedOutside)
{
    ShrinkTo(1);
    People().AddScavenger();
    First(Role::Scavenger).SetWorldPosition(Buildings().gatePos);
    // Sends the scavenger out from the gate itself and releases it before a frame has run. The
    // frames that follow must not let the abandoned crossing still add to the outside count.
    First(Role::Scavenger).GoToGate(true, {});
    People().RemoveLastScavenger();
    RunFrames(2);
    EXPECT_EQ(People().safety.NoOfCitizensOutsideBase, 0);
}

TEST_F(Roster, AKnifeFighterWithNoWallToHoldIsNotTrained)
{
    ShrinkTo(2);
    RunFrames(1);
    // Two people and a knife are at hand, so with this list empty a wall is the only thing
    // missing. Neither the person nor the knife may be used up by the refusal.
    Buildings().builtWalls.clear();
    People().AddKnifeFighter();
    EXPECT_EQ(TakeLogged("no wall is built"), 1);
    EXPECT_EQ(People().unassignedCitizens, 2);
    EXPECT_EQ(People().GetKnifeFighterCount(), 0);
    EXPECT_EQ(Inventory().GetToolStock(Tool::KNIFE), 1);
}

TEST_F(Roster, ANewWallTakesItsShareOfFightersButNoneFromAWallWithout)
{
    Prosper();
    // Together with the fighter already there this makes nine at the gate, or three for each of
    // the three walls.
    for (int i = 0; i < 8; ++i)
        Train(Role::KnifeFighter);
    Wall& gate = *Buildings().gate;
    Wall& empty = *Buildings().walls.at(2);
    Wall& added = *Buildings().walls.at(4);
    empty.SetLevel(1);
    added.SetLevel(1);

    // Of the share of three, the gate owes two and the empty wall one.
    People().RedistributeKnifeFightersOntoNewWall(added);

    // The empty wall cannot pay its one, and the gate is not made to pay it instead: the gate goes
    // from 9 to 7 and the new wall gets 2, not 3.
    EXPECT_EQ(gate.GetKnifeFighterAmount(), 7);
    EXPECT_EQ(added.GetKnifeFighterAmount(), 2);
    // The targets must follow the real numbers, so the fighter that the new wall did not get is
    // not left standing as a debt.
    for (const Wall* wall : {&gate, &empty, &added})
        EXPECT_EQ(wall->knifeFighterTarget, wall->GetKnifeFighterAmount());
}

TEST_F(Roster, AZombiesAlertStopsAtTheFirstIdleSniperAndFireResumedReachesThemAll)
{
    Prosper();
    Wall& quiet = *Buildings().walls.at(2);
    quiet.SetLevel(quiet.GetMaxLevel());
    Buildings().gate->SetLevel(quiet.GetMaxLevel());
    Clock().SetDateTime(1, 20, 0, false);
    Clock().IsTimeTicking = false;
    // Enrols a sniper directly at the middle of a wall, past the checks for people and tools that
    // training makes.
    const auto post = [](Wall& wall) -> Sniper& {
        auto& sniper = static_cast<Sniper&>(People().Enrol(Role::Sniper, wall.GetBounds().Centre()));
        sniper.Initialisation(&wall, true, false, false, false, nullptr);
        return sniper;
    };
    // The order of these two matters: the one on the quiet wall is enrolled first and is therefore
    // the first idle sniper that the alert finds.
    const Sniper& elsewhere = post(quiet);
    const Sniper& atTheGate = post(*Buildings().gate);

    AlertedZombie();
    EXPECT_FALSE(elsewhere.isSniping);
    EXPECT_FALSE(atTheGate.isSniping) << "the first was told, though it had nothing to shoot at";

    // Holds fire and then resumes it. Resuming tells every sniper, so the one at the gate now
    // starts, while the other still has nothing to shoot at.
    People().ToggleHaltFire();
    People().ToggleHaltFire();
    EXPECT_FALSE(elsewhere.isSniping);
    EXPECT_TRUE(atTheGate.isSniping);
}

TEST_F(Roster, TheHoldFireSwitchTellsItsButtonAndSurvivesALoad)
{
    std::vector<bool> shown;
    People().haltFireChanged.Add(&Scene(), [&](bool halt) { shown.push_back(halt); });
    People().ToggleHaltFire();
    // Fire is already held, so setting it again must not raise a second event; the list keeps its
    // single entry.
    People().SetHaltFire(true);
    EXPECT_THAT(shown, ElementsAre(true));

    SaveAndLoad();
    EXPECT_TRUE(People().HaltFire);
}

} // namespace

} // namespace corvane::test
