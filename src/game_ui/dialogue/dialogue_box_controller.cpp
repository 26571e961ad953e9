/*
 * Types a line out character by character, holds it, and reports both moments through callbacks.
 * SetNewDialogue starts the Typing state, OnUpdate moves it on to AllTextDisplayed and then
 * Finished, and SetState does the work of entering each state. One timer serves both the typing
 * and the hold. A callback may start the next line from within SetState, which is why the order of
 * steps there matters.
 */
#include "game_ui/dialogue/dialogue_box_controller.h"

#include "core/util/animation.h"
#include "engine/data/archive.h"
#include "engine/text/locale.h"
#include "game_ui/parts/panel.h"
#include "game_ui/theme/dialogue_theme.h"

namespace corvane {

namespace {

constexpr float TYPING_VOLUME = 0.5f;
const Curve FADE_OUT = Curve::EaseInOut(0, 1, 0.5f, 0);

/// By value: the action usually sets the next line, which replaces it while it runs.
void Call(Action action) // NOLINT(performance-unnecessary-value-param)
{
    if (action)
        action();
}

} // namespace

void DialogueBoxController::Pace::Properties(Archive& archive)
{
    archive("timePerCharacter", timePerCharacter);
    archive("timeBeforeFinishAfterAllText", timeBeforeFinishAfterAllText);
    archive("noCharBeforeSkip", noCharBeforeSkip);
    // A line moves on only when the timer runs out, so the time for a character has to be a real,
    // positive span.
    archive.Require(timePerCharacter > 0, "timePerCharacter", "must be above 0");
}

DialogueBoxController::DialogueBoxController(const Pace& pace) : pace(pace)
{
    using namespace Theme::Dialogue;
    opacity = 0;
    Stack& row = Add<Panel>(LOOK).Contents();
    AppendIcon(row, Sprite::Named("ui/dialogue_portrait"), PORTRAIT_SIZE);
    textObject = &AppendParagraph(row, "textObject", Theme::GROW, "", TEXT);
}

// The length is counted before the text is moved away, and both callbacks are in place before
// SetState. Opacity returns to 1 because the constructor, or an earlier fade, left the box unseen.
void DialogueBoxController::SetNewDialogue(std::string text, Action onFinish, Action onAllText)
{
    opacity = 1;
    lineLength = engine::CountCharacters(text);
    textObject->SetText(std::move(text));
    OnFinish = std::move(onFinish);
    OnAllText = std::move(onAllText);
    SetState(DialogueState::Typing);
}

// The state and timer are written before a callback runs, and nothing follows the callback. If it
// calls SetNewDialogue, the new line's Typing state and timer therefore stand; writing them
// afterwards would overwrite them.
void DialogueBoxController::SetState(DialogueState newState)
{
    AudioManager& audio = *AudioManager::Instance();
    currentState = newState;
    switch (newState) {
    case DialogueState::Typing:
        currentTypingSound = audio.PlayGlobalSound(AudioManager::SOUNDS.SFX.TYPING, AudioManager::MixerGroup::SFX,
                                                   {.volume = TYPING_VOLUME, .unscaled = true});
        timer = pace.timePerCharacter;
        textObject->visibleCharacters = substringLength = 0;
        break;
    case DialogueState::AllTextDisplayed:
        audio.KillSound(currentTypingSound);
        timer = pace.timeBeforeFinishAfterAllText;
        Call(OnAllText);
        break;
    case DialogueState::Finished:
        Call(OnFinish);
        break;
    }
}

// Reaching the full length is what ends the typing, whether by the timer or by a skip.
void DialogueBoxController::RefreshText()
{
    textObject->visibleCharacters = substringLength;
    if (substringLength >= lineLength)
        SetState(DialogueState::AllTextDisplayed);
}

// Goes through RefreshText, so a skipped line ends in the same way as one typed to its end, with
// its sound stopped and OnAllText called.
void DialogueBoxController::SkipDialogue()
{
    substringLength = lineLength;
    RefreshText();
}

void DialogueBoxController::FadeOut()
{
    // A box that has not spoken yet must not appear only to fade.
    if (opacity > 0)
        StartRoutine(Animation::OpacityFade(this, FADE_OUT, {.ignoreTimeScale = true}));
}

// Does nothing once Finished, so OnFinish is called once for a line that runs its course.
void DialogueBoxController::OnUpdate()
{
    if (currentState == DialogueState::Typing) {
        Type();
    } else if (currentState == DialogueState::AllTextDisplayed) {
        timer -= Time::Delta();
        if (timer <= 0)
            SetState(DialogueState::Finished);
    }
}

// Shows at most one character a frame. An empty line counts as skipped, since it has nothing to
// type.
void DialogueBoxController::Type()
{
    const bool isSkipped = substringLength >= pace.noCharBeforeSkip && !engine::Input::Touches().empty();
    if (isSkipped || lineLength == 0)
        return SkipDialogue();

    timer -= Time::Delta();
    if (timer > 0)
        return;
    ++substringLength;
    // Adds to the timer instead of resetting it, so lateness is made up. At 0.05 s a character and
    // 0.03 s a frame it goes 0.05, 0.02, -0.01, and the next character then waits 0.04 s.
    timer += pace.timePerCharacter;
    RefreshText();
}

} // namespace corvane
