/*
 * Pins down the order in which a stage runs its steps, routines, destructions, scene changes and
 * events. Witness nodes write into a diary owned by the test, which runs some frames and compares
 * the entries, so a missing line tells as much as a present one. Do leaves one note right after
 * its deed and another a frame later, and Await shows whether control comes back from it.
 */
#include "support/stage_test.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;
using Stage = StageTest;

/// Writes down what happens to it.
struct Witness : Node {
    Witness(Diary& diary, std::string who) : diary(diary), who(std::move(who)) {}

    void Note(const std::string& what) const { diary.push_back(who + ' ' + what); }
    void OnDestroy() override
    {
        Note("destroyed");
        // Runs after the note, so whatever it sets off is written below this node's own entry.
        if (lastWill)
            lastWill();
    }

    /// `word` lives in the routine's frame, so that a frame freed too early or never is caught by the sanitizers.
    Routine Do(engine::Wait wait, Action deed, std::string word = "did a deed too long for a short string")
    {
        co_await wait;
        if (deed)
            deed();
        // Keeps three letters: the default word gives "did", and callers pass "end" or "run" to
        // tell their routines apart.
        Note(word.substr(0, 3));
        co_await NextFrame();
        Note("went on");
    }

    Routine Await(Routine inner)
    {
        // If the inner routine throws or is stopped, the note below is never written.
        co_await inner;
        Note("returned");
    }

    // Only a reference, so the diary has to outlive the last note.
    Diary& diary;
    std::string who;
    Action lastWill;
};

TEST_F(Stage, RunsTheStepsOfAFrameInOrder)
{
    struct Stepper : Witness {
        using Witness::Witness;
        void OnStart() override { Note("start"); }
        void OnFixedUpdate() override { Note("fixed"); }
        void OnUpdate() override { Note("update"); }
        void OnLateUpdate() override { Note("late"); }
    };
    Diary diary;
    auto& node = Scene().Add<Stepper>(diary, "a");
    // The deed destroys the node, yet "a end" is still noted, because a routine runs on to its
    // next wait. Its "went on" never comes.
    node.StartRoutine(node.Do(
        EndOfFrame(), [&] { node.Destroy(); }, "end"));
    node.StartRoutine(node.Do(NextFrame(), {}, "run"));
    // Owned by the scene, because an event forgets owners that are gone and the node is destroyed
    // by then.
    stage.frameEnded.Add(&Scene(), [&] { diary.emplace_back("over"); });

    stage.RunFrame(0.03f);

    EXPECT_THAT(diary,
                ElementsAre("a start", "a fixed", "a update", "a run", "a late", "a end", "a destroyed", "over"));
}

TEST_F(Stage, WaitsInGameTimeOrRealTime)
{
    struct Case {
        engine::Wait wait;
        float scale;
        int frames;
    };
    // At 60 frames a second, a game second at scale 5 takes 60 / 5 = 12 frames. At scale 0 it
    // never ends and leaves -1, while a real second takes 60 frames at either scale.
    for (const auto [wait, scale, frames] :
         {Case{Seconds(1), 1, 60}, Case{Seconds(1), 5, 12}, Case{Seconds(1), 0, -1}, Case{RealSeconds(1), 0, 60},
          Case{RealSeconds(1), 5, 60}, Case{NextFrame(), 0, 1}}) {
        Diary diary;
        auto& node = Scene().Add<Witness>(diary, "a");
        Time::SetScale(scale);
        const auto start = Time::Frame();
        int waited = -1;
        node.StartRoutine(node.Do(wait, [&] { waited = static_cast<int>(Time::Frame() - start); }));
        RunFor(2);
        // Ends a routine that is still waiting, as at scale 0, before the locals it refers to go
        // out of scope.
        node.SetActive(false);
        EXPECT_EQ(waited, frames) << "at scale " << scale;
    }
}

TEST_F(Stage, ARoutineThatEndsItselfRunsOnlyToItsNextWait)
{
    const std::function<void(Node&)> endings[] = {&Node::StopAllRoutines, &Node::Destroy,
                                                  [](Node& node) { node.SetActive(false); }};
    for (const auto& end : endings) {
        Diary diary;
        auto& node = Scene().Add<Witness>(diary, "a");
        // The ending comes from inside the inner routine and has to stop the outer one too, so
        // neither "went on" nor "returned" appears.
        const RoutineHandle handle = node.StartRoutine(node.Await(node.Do(NextFrame(), [&] { end(node); })));
        RunFrames(3);
        // Only the ending by Destroy writes this, and without it one expectation fits all three.
        std::erase(diary, "a destroyed");
        EXPECT_THAT(diary, ElementsAre("a did"));
        EXPECT_FALSE(handle.IsRunning());
        handle.Stop();
    }
}

TEST_F(Stage, AnAwaitedRoutineReturnsToItsCallerUnlessItThrows)
{
    Diary diary;
    auto& node = Scene().Add<Witness>(diary, "a");
    // Throws before the first note, so this routine writes nothing, while the next one on the same
    // node runs to its end.
    node.StartRoutine(node.Await(node.Do(NextFrame(), [] { throw std::runtime_error("mishap"); })));
    node.StartRoutine(node.Await(node.Do(NextFrame(), {})));
    RunFrames(3);
    EXPECT_THAT(diary, ElementsAre("a did", "a went on", "a returned"));
    EXPECT_EQ(TakeLogged("mishap"), 1);
}

TEST_F(Stage, FreesNothingUntilEveryDestructionStepHasRun)
{
    Diary diary;
    const Ref<Witness> farm = &Scene().Add<Witness>(diary, "farm");
    const Ref<Witness> farmer = &Scene().Add<Witness>(diary, "farmer");
    // Each last will reaches for the other node. The farm's draws the farmer into the same round,
    // and the farmer's then writes through the farm, whose own step is already over but which must
    // still be in memory.
    farm->lastWill = [&] { farmer->Destroy(); };
    farmer->lastWill = [&] { farm->Note("called back"); };

    farm->Destroy();
    EXPECT_TRUE(farm);
    RunFrames(1);

    EXPECT_THAT(diary, ElementsAre("farm destroyed", "farmer destroyed", "farm called back"));
    // New nodes take over the slots, but not the references.
    Scene().Add<Node>().Add<Node>();
    EXPECT_FALSE(farm || farmer);
}

TEST_F(Stage, UnloadsASceneInMidRoutineWithoutItsDestructionSteps)
{
    Diary diary;
    auto& lasting = stage.Persistent().Add<Witness>(diary, "lasting");
    auto& passing = Scene().Add<Witness>(diary, "passing");
    lasting.StartRoutine(lasting.Do(NextFrame(), {}));
    // The routine still notes its deed after the request, but its scene is gone before the next
    // frame. So neither "passing went on" nor "passing destroyed" appears, while the persistent
    // node carries on.
    passing.StartRoutine(passing.Do(NextFrame(), [&] { stage.RequestScene("next", [](Node&) {}); }));
    RunFrames(3);
    EXPECT_THAT(diary, ElementsAre("lasting did", "passing did", "lasting went on"));
    EXPECT_EQ(stage.SceneName(), "next");
}

TEST_F(Stage, AnEventMayChangeWhileItRunsAndForgetsOwnersThatAreGone)
{
    Diary diary;
    Event<std::string> event;
    auto& first = Scene().Add<Witness>(diary, "first");
    auto& second = Scene().Add<Witness>(diary, "second");
    auto& late = Scene().Add<Witness>(diary, "late");
    // Swaps itself for another handler in the middle of a raise. The new one misses "once" and
    // first hears "twice".
    event.Add(&first, [&] {
        event.Remove(&first);
        event.Add(&late, &Witness::Note);
    });
    event.Add(&second, &Witness::Note);

    event.Raise("once");
    second.Destroy();
    // Lets the destruction be carried out, after which the event passes over the second node
    // without a Remove.
    RunFrames(1);
    event.Raise("twice");

    EXPECT_THAT(diary, ElementsAre("second once", "second destroyed", "late twice"));
}

} // namespace
} // namespace corvane::test
