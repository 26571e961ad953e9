/*
 * Leads the player through the tutorial as a list of phases. Running a phase calls its onPhase
 * action, and NextPhase closes the phase's input and runs the one after it. The current index
 * picks the arrows, buttons and camera tour, while the dialogue has a running index of its own.
 * The clock moves only between set hours and switches the lights on the way. At the end the player
 * enters a name, which starts the loading of the game scene.
 */
#include "menu/tutorial/tutorial_controller.h"

#include "core/achievements/games_service_manager.h"
#include "core/assets/resource_access.h"
#include "core/constants/global_variables.h"
#include "core/flow/game_start_info.h"
#include "core/flow/scene_controller.h"
#include "core/time/time_controller.h"
#include "core/touch/event_controller.h"
#include "defence/walls/wall_view.h"
#include "engine/platform/screen.h"
#include "menu/tutorial/menus/tutorial_ui_controller.h"
#include "menu/tutorial/stage/mock_settlement.h"
#include "menu/tutorial/stage/timeline.h"
#include "menu/tutorial/tutorial_arrow.h"
#include "menu/tutorial/tutorial_data.h"
#include "population/newcomers/outsider_gather_area.h"

namespace corvane {

namespace {

constexpr int NOON = 12;
/// The clock waits here for the fight.
constexpr int MIDNIGHT = 0;
/// The hour at which the real game begins.
constexpr int LAST_HOUR = 10;
constexpr float HURRIED_TICK_SPEED = 20;

} // namespace

TutorialController::TutorialController(MockSettlement& settlement, TutorialUIController& screen)
    : data(TutorialData::Get()),
      settlement(settlement),
      screen(screen),
      animations(Add<TutorialAnimationController>()),
      timeline(Add<Timeline>())
{
    engine::Screen::SetTargetFrameRate(Config::TARGET_FRAMERATE);
    // OnStart runs a phase, so the list has to be filled by then.
    ListPhases();
    BindButtons();
    CueTimeline();
}

void TutorialController::OnStart()
{
    EventController::Instance()->SetWorldInteractionState(WorldInteractionState::OnlyTouch);
    screen.peopleMenu.SetAllButtonsDisabled();
    TimeController::Instance()->AddHourlyListener(this, &TutorialController::OnNewHour);
    // The clock is stopped before it is set, so it stands at noon until RunClock(true).
    RunClock(false);
    TimeController::Instance()->SetDateTime(0, NOON, 0, false);
    ExecuteCurrentPhase();
}

void TutorialController::NextPhase()
{
    // Has to come before the index moves, as it closes the buttons and arrows of the phase being
    // left. It does no harm if that phase never opened them.
    CloseForInput();
    ++currentPhaseIndex;
    ExecuteCurrentPhase();
}

void TutorialController::ExecuteCurrentPhase()
{
    // A step past the last phase throws here, so the unchecked lookups by the same index elsewhere
    // rely on this call.
    tutorialPhases.at(currentPhaseIndex).onPhase();
}

void TutorialController::OpenForInput()
{
    DisplayArrows(tutorialPhases[currentPhaseIndex].arrows);
    SetButtonsActive(tutorialPhases[currentPhaseIndex].interactableButtons, true);
}

void TutorialController::CloseForInput()
{
    SetButtonsActive(tutorialPhases[currentPhaseIndex].interactableButtons, false);
    HideArrows(tutorialPhases[currentPhaseIndex].arrows);
}

void TutorialController::DisplayArrows(const std::vector<Ref<TutorialArrow>>& arrows)
{
    // Switched on rather than told to fade in: an arrow on a closed menu keeps its switch on and
    // waits, while FadeIn would turn it off.
    for (TutorialArrow* arrow : arrows)
        arrow->SetActive(true);
}

void TutorialController::HideArrows(const std::vector<Ref<TutorialArrow>>& arrows)
{
    for (TutorialArrow* arrow : arrows)
        arrow->FadeOut();
}

void TutorialController::SetButtonsActive(const std::vector<Ref<TouchButton>>& buttons, bool isActive)
{
    for (TouchButton* button : buttons)
        button->SetInteractable(isActive);
}

void TutorialController::DisplayNextDialogue(Action onFinish, Action onAllText)
{
    const char* key = ResourceAccess::TUTORIAL_DIALOGUE.at(nextDialogueIndex++);
    screen.dialogueBox.SetNewDialogue(Text(key), std::move(onFinish), std::move(onAllText));
}

// Chains the lines through their finish actions. Say(3) shows two lines that only lead on, and the
// third gets the sequel. The count must be at least 1, since the chain ends only at exactly 1. The
// lambda copies the sequel because it runs after this call has returned.
void TutorialController::Say(int lines, const Sequel& sequel)
{
    if (lines == 1)
        DisplayNextDialogue(sequel.onFinish, sequel.onAllText);
    else
        DisplayNextDialogue([this, lines, sequel] { Say(lines - 1, sequel); });
}

void TutorialController::SayThenOpen(int lines)
{
    // Input waits for onAllText of the last line, not for that line to finish.
    Say(lines, {.onAllText = [this] { OpenForInput(); }});
}

void TutorialController::TourCamera(Action onFinish)
{
    // Tours are looked up by phase index, so their data must follow the order of the phases.
    animations.AnimateCamera(data.TourOf(currentPhaseIndex), std::move(onFinish));
}

Routine TutorialController::WaitForAllOutsidersPressed(Action onAllOutsidersPressed)
{
    // Asks once a frame; with no outsider available at the start it goes on without waiting.
    while (settlement.outsiderArea->AvailableOutsiders())
        co_await NextFrame();
    onAllOutsidersPressed();
}

void TutorialController::PauseTimeline()
{
    timeline.Pause();
}

void TutorialController::RunClock(bool isRunning)
{
    // Stopping also puts the speed back to 1, so the hurried pace does not outlast the run.
    TimeController::Instance()->TickSpeed = isRunning ? HURRIED_TICK_SPEED : 1;
    TimeController::Instance()->IsTimeTicking = isRunning;
}

void TutorialController::OnNewHour(int, int currentHour)
{
    // Started at noon, the clock halts at 0 and, once it is run again, at 10.
    if (currentHour == MIDNIGHT || currentHour == LAST_HOUR) {
        RunClock(false);
    } else if (currentHour == GlobalVariables::NIGHT_HOUR) {
        // The group is made here, so a night must have passed before the day branch can fade it.
        baseLightGroup = &settlement.baseImage->Add<LightGroup>(data.baseLights);
        baseLightGroup->SetActive(true);
        workshopLightGroup->SetActive(true);
    } else if (currentHour == GlobalVariables::DAY_HOUR) {
        baseLightGroup->FadeOut();
        workshopLightGroup->FadeOut();
    }
}

void TutorialController::SetGateOpen(bool isOpen)
{
    settlement.wallImage->Show({.level = 1, .isGateOpen = isOpen});
}

void TutorialController::FinishTutorial()
{
    screen.skipButton.SetInteractable(false);
    screen.skipButton.SetActive(false);
    screen.dialogueBox.FadeOut();
    // Holds game time while the name is entered; the timeline, too, gives no signals at a delta of
    // 0.
    Time::SetScale(0);
    PromptToEnterName();
}

void TutorialController::PromptToEnterName()
{
    screen.namingView.SetActive(true);
}

void TutorialController::FinishEnteringName(const std::string& newCorvaneName)
{
    // Stored before the loading starts, so the name is in place for the new scene.
    GameStartInfo::WORLD_NAME = newCorvaneName;
    // Without this flag the naming and loading go on the same way, only with no achievement.
    if (completedTutorial)
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_educated);
    SceneController::Instance()->StartLoadingGameScene();
}

} // namespace corvane
