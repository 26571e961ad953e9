/*
 * Checks when newcomers arrive, how long they wait for a tap, and that beds limit how many come
 * in. The gather area spawns the outsiders and owns the list that the helpers read, so an index is
 * valid just while that group is there. The last test runs without a town.
 */
#include "../population_test.h"
#include "core/touch/world_button.h"
#include "population/newcomers/outsider_gather_area.h"

namespace corvane::test {

namespace {

using State = Outsider::OutsiderState;
using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

OutsiderGatherArea& Area()
{
    return *OutsiderGatherArea::Instance();
}

Outsider& Newcomer(std::size_t index)
{
    return *Area().GetOutsiders().at(index);
}

bool AllHaveArrived()
{
    return std::ranges::all_of(Area().GetOutsiders(),
                               [](const Outsider* each) { return each->GetCurrentState() == State::Arrived; });
}

using Newcomers = PopulationTest;

TEST_F(Newcomers, AGroupComesAtEightOnTheSecondDayAndLeavesUntapped)
{
    StrikeHour(7, 1);
    RunToHour(9);
    // Eight o'clock on the first day has passed by now without bringing anyone.
    EXPECT_FALSE(Area().AvailableOutsiders());

    StrikeHour(7, 2);
    // Still before eight after 10 s; the next 6 s take the clock past it.
    RunFor(10);
    EXPECT_FALSE(Area().AvailableOutsiders());
    RunFor(6);
    EXPECT_THAT(Area().GetOutsiders(), SizeIs(AllOf(Ge(2u), Le(4u))));

    ASSERT_TRUE(RunUntil([] { return Newcomer(0).GetCurrentState() == State::Arrived; }, 20));
    RunFor(44);
    EXPECT_EQ(Newcomer(0).GetCurrentState(), State::Arrived);
    EXPECT_TRUE(RunUntil([] { return !Area().AvailableOutsiders(); }, 30));
    EXPECT_EQ(People().GetCitizenCount(), 5);
}

TEST_F(Newcomers, NoMoreAreLetInThanThereAreBedsAndNightOnlyTurnsBackTheOthers)
{
    // Leaves a single free bed for two newcomers.
    ShrinkTo(People().citizenCapacity - 1);
    Area().SpawnOutsiders(2, true);
    // A tap on someone still arriving must change nothing.
    Newcomer(0).OnTouch();
    ASSERT_EQ(Newcomer(0).GetCurrentState(), State::Arriving);
    ASSERT_TRUE(RunUntil(AllHaveArrived, 20));

    Newcomer(0).OnTouch();
    Newcomer(1).OnTouch();
    // The first one's tap has claimed the last bed before he reaches it, so the second is not let
    // in.
    EXPECT_EQ(Newcomer(1).GetCurrentState(), State::Arrived);
    RunFor(3);
    // The claim must survive a save, as nightfall then sends the two different ways.
    SaveAndLoad();
    StrikeHour(20);
    EXPECT_EQ(Newcomer(0).GetCurrentState(), State::Entering);
    EXPECT_EQ(Newcomer(1).GetCurrentState(), State::Leaving);

    EXPECT_TRUE(RunUntil([] { return !Area().AvailableOutsiders(); }, 30));
    int standing = 0;
    // Counts the nodes in the scene, since an empty list alone would not show that the figures are
    // gone.
    Scene().ForEach<Outsider>([&](Outsider&) { ++standing; });
    EXPECT_EQ(standing, 0) << "the one who went in and the one who went away are both gone from sight";
    EXPECT_EQ(People().GetCitizenCount(), People().citizenCapacity);
    EXPECT_EQ(Stats().Immigrants.currentValue, 1);
}

using NewcomersAlone = StageTest;

TEST_F(NewcomersAlone, WaitForTheirTapAndWalkInWithoutAnyManager)
{
    Scene().Add<OutsiderGatherArea>(
        OutsiderGatherArea::Places{Rect::Around({}, {6, 6}), Rect::Around({-1.7f, 0}, {0.2f, 0.4f}), {-1.4f, 0}, {}});
    Area().SpawnOutsiders(1, false, 0.38f);
    RunFor(60);

    // Finds the button by its place in the world, as a finger would, instead of calling OnTouch.
    WorldButton* button = WorldButton::At(Newcomer(0).WorldPosition());
    ASSERT_TRUE(button);
    button->OnBeginTouch();
    button->OnEndTouch();

    EXPECT_TRUE(RunUntil([] { return !Area().AvailableOutsiders(); }, 6));
}

} // namespace

} // namespace corvane::test
