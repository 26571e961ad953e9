#pragma once

#include "core/goods/resource.h"
#include "core/singleton.h"
#include "menu/tutorial/tutorial_animation_controller.h"

#include <string>
#include <vector>

namespace corvane {

class LightGroup;
class MockBuilding;
class MockFigure;
class MockSettlement;
class Timeline;
class TouchButton;
class TutorialArrow;
class TutorialUIController;
struct JobInfo;
struct ResourceStruct;
struct TutorialData;

/// What one step of the tutorial does, points at and lets the player press.
struct TutorialPhase {
    Action onPhase;
    std::vector<Ref<TutorialArrow>> arrows;
    std::vector<Ref<TouchButton>> interactableButtons;
};

/// The scripted first game. It runs its phases strictly in order, and stores nothing: the game scene gets the name
/// and the workshop's plot through GameStartInfo.
///
/// This class is in three files: the machinery, the script (tutorial_script.cpp) and what is bound to what
/// (tutorial_wiring.cpp).
class TutorialController : public Singleton<TutorialController> {
public:
    TutorialController(MockSettlement& settlement, TutorialUIController& screen);

    int GetCurrentPhaseIndex() const { return currentPhaseIndex; }

    /// Closes the buttons and arrows of this phase and enters the next.
    void NextPhase();
    void ExecuteCurrentPhase();
    /// `onAllText` runs when the line is all there and `onFinish` after its hold; neither if it is replaced first.
    void DisplayNextDialogue(Action onFinish = {}, Action onAllText = {});
    static void DisplayArrows(const std::vector<Ref<TutorialArrow>>& arrows);
    static void HideArrows(const std::vector<Ref<TutorialArrow>>& arrows);
    static void SetButtonsActive(const std::vector<Ref<TouchButton>>& buttons, bool isActive);
    void OnNewHour(int currentDay, int currentHour);
    Routine WaitForAllOutsidersPressed(Action onAllOutsidersPressed);

    /// Stops game time and asks for the name. The skip button calls it too.
    void FinishTutorial();
    void PromptToEnterName();
    void FinishEnteringName(const std::string& newCorvaneName);

    // What the buttons do.
    void BaseButtonPressed();
    void WallButtonPressed();
    void UpgradeButtonPressed();
    void RubbleButtonPressed();
    void AssignDiggerButtonPressed();
    void PlotPressed(MockBuilding& plot);
    void ConstructButtonPressed();
    void PeopleMenuButtonPressed();
    void CraftMenuButtonPressed();
    void ResourceMenuButtonPressed();
    void PersonInfoButtonPressed(const JobInfo& jobInfo);
    void QuitPersonInfoView();
    void CraftKnifeButtonPressed();
    void CraftBowButtonPressed();
    void CraftAxeButtonPressed();
    void AssignKnifeFighterButtonPressed();
    void AssignHunterButtonPressed();
    void AssignLumberjackButtonPressed();
    void AssignScavengerButtonPressed();

    // What the timeline signals.
    void OnStartDigging();
    void OnZombieKilled();
    void PauseTimeline();

private:
    /// What follows the last of some lines.
    struct Sequel {
        Action onFinish;
        Action onAllText;
    };

    void OnStart() override;
    void ListPhases();
    void BindButtons();
    void CueTimeline();

    /// Shows so many lines, each when the one before has finished.
    void Say(int lines, const Sequel& sequel = {});
    void SayThenOpen(int lines);
    void OpenForInput();
    void CloseForInput();
    void TourCamera(Action onFinish = {});
    void Later(float seconds, Action action) { animations.ExecuteAfterSeconds(seconds, std::move(action)); }
    static void RunClock(bool isRunning);
    void ShowStock(const ResourceStruct& stock);
    void ShowCrafted(Tool tool, const ResourceStruct& stockLeft);
    void SetGateOpen(bool isOpen);
    void LeavePeopleMenu();

    void Phase0();
    void Phase1();
    void FinishPhase1();
    void Phase2();
    void Phase3();
    void Phase4();
    void Phase5();
    void Phase6();
    void Phase7();
    void Phase8();
    void Phase9();
    void Phase10();
    void Phase11();
    void Phase12();
    void Phase13();
    void Phase14();
    void Phase15();
    void Phase16();
    void BeginAttack();
    void Phase17();
    void Phase18();
    void Phase19();
    void Phase20();
    void Phase21();
    void Phase22();
    void Phase23();

    const TutorialData& data;
    MockSettlement& settlement;
    TutorialUIController& screen;
    TutorialAnimationController& animations;
    Timeline& timeline;

    std::vector<TutorialPhase> tutorialPhases;
    Ref<MockFigure> knifer;
    Ref<MockFigure> zombie;
    Ref<LightGroup> baseLightGroup;
    Ref<LightGroup> workshopLightGroup;
    Ref<MockBuilding> plotPressed;
    int nextDialogueIndex = 0;
    int currentPhaseIndex = 0;
    bool completedTutorial = false;
};

} // namespace corvane
