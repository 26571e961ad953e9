#pragma once

#include "core/singleton.h"
#include "feedback/audio/audio_manager.h"
#include "game_ui/parts/widgets.h"

namespace corvane {

/// The box in which the crow speaks. It types a line out, or shows the rest of it at a touch, and then holds it for
/// a while. It is unseen until its first line, and touches pass through it.
class DialogueBoxController : public Singleton<DialogueBoxController, Widget> {
public:
    enum class DialogueState { Typing, AllTextDisplayed, Finished };

    /// Seconds of game time.
    struct Pace {
        void Properties(Archive& archive);

        float timePerCharacter = 0;
        float timeBeforeFinishAfterAllText = 0;
        /// So many characters are out before a touch counts.
        int noCharBeforeSkip = 0;
    };

    explicit DialogueBoxController(const Pace& pace);

    /// Replaces the line in the box. What was still to be called for that one never is.
    void SetNewDialogue(std::string text, Action onFinish, Action onAllText);
    void SetState(DialogueState newState);
    void RefreshText();
    void SkipDialogue();
    /// In real time.
    void FadeOut();

    /// Called when the hold is over.
    Action OnFinish;
    /// Called when the whole line is shown.
    Action OnAllText;

private:
    void OnUpdate() override;
    void Type();

    Pace pace;
    Label* textObject = nullptr;
    DialogueState currentState = DialogueState::Finished;
    AudioManager::CurrentSound currentTypingSound;
    float timer = 0;
    // Both count whole characters, not bytes.
    int lineLength = 0;
    int substringLength = 0;
};

} // namespace corvane
