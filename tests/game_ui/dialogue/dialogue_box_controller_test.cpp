/*
 * Types lines into a dialogue box frame by frame and records what it reports. Say hands the box a
 * line with two callbacks, which append "shown" and "finished" entries to one list, so a test can
 * check both that they ran and in what order.
 */
#include "engine/input/input.h"
#include "game_ui/dialogue/dialogue_box_controller.h"
#include "support/stage_test.h"

namespace corvane::test {

class DialogueBox : public StageTest {
protected:
    DialogueBox()
    {
        stage.Persistent().Add<AudioManager>();
        // The walk keeps the last label it meets, so this relies on the box having one text label.
        box.ForEach<Label>([this](Label& label) { words = &label; });
    }
    // Input state is global, and a finger fed by a test would otherwise still be down in the next.
    ~DialogueBox() override { engine::Input::Reset(); }

    void Say(const std::string& line)
    {
        box.SetNewDialogue(
            line, [this, line] { heard.push_back("finished " + line); },
            [this, line] { heard.push_back("shown " + line); });
    }

    /// Frames are longer than a character.
    DialogueBoxController& box = Scene().Add<DialogueBoxController>(DialogueBoxController::Pace{0.001f, 1, 3});
    Label* words = nullptr;
    std::vector<std::string> heard;
};

TEST_F(DialogueBox, TypesOneWholeCharacterAFrameAndThenHoldsTheLine)
{
    // Two of these three characters take two bytes each in UTF-8, so counting bytes would give 5
    // steps instead of 3.
    Say("Ærø");
    RunFrames(2);
    EXPECT_EQ(words->visibleCharacters, 2);
    RunFrames(1);
    EXPECT_THAT(heard, testing::ElementsAre("shown Ærø"));
    RunFor(3);
    EXPECT_THAT(heard, testing::ElementsAre("shown Ærø", "finished Ærø"));
}

TEST_F(DialogueBox, ATouchShowsTheRestOnceEnoughIsOut)
{
    Say("Build by day");
    engine::Input::FeedPress(0, {});
    engine::Input::BeginFrame();
    // The finger is down from the start, yet three frames still type one character each. The
    // fourth shows the remaining nine of twelve at once.
    RunFrames(3);
    EXPECT_EQ(words->visibleCharacters, 3);
    RunFrames(1);
    EXPECT_THAT(heard, testing::ElementsAre("shown Build by day"));
}

TEST_F(DialogueBox, AReplacedLineIsForgottenAndAnEmptyOneEnds)
{
    Say("Hold by night");
    RunFrames(2);
    // The first line is dropped after two characters, and neither of its callbacks may run later.
    Say("");
    RunFor(2);
    EXPECT_THAT(heard, testing::ElementsAre("shown ", "finished "));
}

} // namespace corvane::test
