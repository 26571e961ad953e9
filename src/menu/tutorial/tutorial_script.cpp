// The tutorial's story from top to bottom: each phase, followed by what the player's presses do in it.

#include "core/constants/layers.h"
#include "core/flow/game_start_info.h"
#include "core/util/animation.h"
#include "engine/graphics/sprite_renderer.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "menu/tutorial/menus/tutorial_ui_controller.h"
#include "menu/tutorial/stage/mock_settlement.h"
#include "menu/tutorial/stage/timeline.h"
#include "menu/tutorial/tutorial_controller.h"
#include "menu/tutorial/tutorial_data.h"
#include "population/newcomers/outsider_gather_area.h"
#include "settlement/buildings/building_template.h"

namespace corvane {

using enum Role;

namespace {

/// Seconds for the player to see what a press has done.
constexpr float MOMENT = 1;
// Both progress bars last this long. DIGGING_SECONDS in tutorial_wiring.cpp is the same 5 seconds,
// so that the digging bar fills as the timeline ends the digging: change the two together.
constexpr int BAR_MILLISECONDS = 5000;
constexpr int BAR_DIVISIONS = 5;
constexpr int NEWCOMERS = 4;
// Comes to 5. The counts given to the people menu later, 4, 3, 2 and 1, fall by one with each job
// handed out.
constexpr int POPULATION = NEWCOMERS + 1;

EffectsAndPopupsManager& Effects()
{
    return *EffectsAndPopupsManager::Instance();
}

// Reads the first run of digits and ignores what follows: "Plot (12)" gives 12. A text without a
// digit makes substr throw.
int FirstNumberIn(const std::string& text)
{
    return std::stoi(text.substr(text.find_first_of("0123456789")));
}

} // namespace

// The main base.

void TutorialController::Phase0()
{
    // Nothing here moves the script on: the timeline's first entry does, after openingSeconds.
    TourCamera();
}

void TutorialController::Phase1()
{
    // The next timeline entry sends the digger off, so the timeline has to rest until
    // AssignDiggerButtonPressed plays it again.
    PauseTimeline();
    SayThenOpen(2);
}

void TutorialController::BaseButtonPressed()
{
    screen.upgradeMenu.SetBuildingInFocus(*LoadBuildingPrefab("Base"), 0);
    screen.ToggleTutorialUpgradeMenu();
}

void TutorialController::UpgradeButtonPressed()
{
    // The base and the wall share one upgrade button, so the phase tells which of them is meant.
    // In other phases a press does nothing.
    if (currentPhaseIndex == 1) {
        FinishPhase1();
    } else if (currentPhaseIndex == 6) {
        SetGateOpen(true);
        NextPhase();
    }
}

void TutorialController::FinishPhase1()
{
    const BuildingTemplate& base = *LoadBuildingPrefab("Base");
    screen.upgradeMenu.SetBuildingInFocus(base, 1);
    // The phase index stays at 1 during the wait below. A second press in that time would queue a
    // second NextPhase and skip a phase.
    CloseForInput();
    // It stays among what stands, sorted by depth: raised over them, its yard and woodpile would cover the people
    // who set out from its door.
    settlement.baseImage->image.SetSprite(base.GetSpriteAtLevel(1));
    Later(MOMENT, [this] {
        // Closes the menu that BaseButtonPressed opened. The menus are toggled, so each opening
        // needs exactly one closing.
        screen.ToggleTutorialUpgradeMenu();
        NextPhase();
    });
}

void TutorialController::Phase2()
{
    // The tour sets the pace: a moment after it, the phase moves on whether or not its lines are done.
    TourCamera([this] { Later(MOMENT, [this] { NextPhase(); }); });
    Say(2);
}

// The heap.

void TutorialController::Phase3()
{
    // The heap opens at once, while its line is still appearing, and not after it as with
    // SayThenOpen.
    Say(1);
    OpenForInput();
}

void TutorialController::RubbleButtonPressed()
{
    screen.ToggleTutorialRubbleMenu();
    NextPhase();
}

void TutorialController::Phase4()
{
    SayThenOpen(1);
}

void TutorialController::AssignDiggerButtonPressed()
{
    CloseForInput();
    screen.AssignDigger();
    Later(MOMENT, [this] {
        screen.ToggleTutorialRubbleMenu();
        // From here the timeline leads: the digger walks, OnStartDigging follows after
        // walkToHeapSeconds, and DIGGING_SECONDS later the next phase begins.
        timeline.Play();
        TourCamera();
    });
}

void TutorialController::OnStartDigging()
{
    Effects().DrawJobProgressBar(settlement.character->WorldPosition(), BAR_MILLISECONDS, BAR_DIVISIONS);
}

// The wall.

void TutorialController::Phase5()
{
    // Holds back the fight, the next timeline entry, until BeginAttack plays the timeline.
    PauseTimeline();
    settlement.rubbleImage->Destroy();
    // The two timeline entries that use the character, its walk and its progress bar, come before
    // the one that enters this phase.
    settlement.character->Destroy();
    settlement.plotGroup->SetActive(true);
    Effects().DrawResourcePopup({-0.5f, 0}, 200, Resource::WOOD, true);
    Effects().DrawResourcePopup({-0.42f, -0.08f}, 20, Resource::SCRAP, true);
    // The camera and the button wait only for the second line to be all there, not for its hold.
    Say(2, {.onAllText = [this] {
            TourCamera();
            OpenForInput();
        }});
}

void TutorialController::WallButtonPressed()
{
    screen.upgradeMenu.SetBuildingInFocus(*LoadBuildingPrefab("WallGate"), 0);
    screen.ToggleTutorialUpgradeMenu();
    NextPhase();
}

void TutorialController::Phase6()
{
    SayThenOpen(2);
}

// The newcomers.

void TutorialController::Phase7()
{
    constexpr float NEWCOMER_SPEED = 0.38f;
    settlement.outsiderArea->SpawnOutsiders(NEWCOMERS, false, NEWCOMER_SPEED);
    // Closes the menu opened by WallButtonPressed.
    screen.ToggleTutorialUpgradeMenu();
    Say(1, {.onAllText = [this] { NextPhase(); }});
}

void TutorialController::Phase8()
{
    constexpr float READING_SECONDS = 1.5f;
    // Phase 7 ends as soon as its text is all there, so this wait is what leaves time to read it
    // before the next line replaces it.
    Later(READING_SECONDS, [this] {
        TourCamera();
        DisplayNextDialogue([this] {
            Say(1);
            screen.FadeOutSkipButton();
            // The phase ends only through this callback, however long the player takes.
            StartRoutine(WaitForAllOutsidersPressed([this] { NextPhase(); }));
        });
    });
}

// The workshop.

void TutorialController::Phase9()
{
    TourCamera();
    // Five lines in all: the bars appear after the hold of the second, and the plots open with the
    // last three.
    Say(2, {.onFinish = [this] {
            screen.ShowForegroundUI();
            screen.bottomBar.DisableAllButtons();
            ShowStock({.wood = 100, .scrap = 20});
            SayThenOpen(3);
        }});
}

void TutorialController::ShowStock(const ResourceStruct& stock)
{
    // Only shows figures; nothing is subtracted here. Each caller gives the full stock left, so a
    // changed price means changing every later call too: wood goes 100, 50, 40, while scrap goes
    // 20, 15, 12.
    screen.topBar.SetTopBarInfo(POPULATION, stock);
}

void TutorialController::PlotPressed(MockBuilding& plot)
{
    // ConstructButtonPressed uses this pointer unchecked, so a plot has to be pressed before the
    // workshop button can be.
    plotPressed = &plot;
    Log::Info("Plot name: {}", plot.name);
    GameStartInfo::WORKSHOP_PLOT_INDEX = FirstNumberIn(plot.name);
    // Set together with the index, at the press on the plot. The end of the script is marked
    // separately, by completedTutorial.
    GameStartInfo::JUST_COMPLETED_TUTORIAL = true;
    Log::Info("Plot index noted: {}", *GameStartInfo::WORKSHOP_PLOT_INDEX);
    screen.ToggleBuildMenu();
}

void TutorialController::ConstructButtonPressed()
{
    constexpr float BUILDING_SECONDS = BAR_MILLISECONDS / 1000.0f;
    constexpr float GROWING_SECONDS = 0.25f;
    // At scale zero the finished workshop is already in place but unseen; the animation below
    // brings it up to full size when the bar has run.
    plotPressed->scale = {0, 0};
    plotPressed->image.SetSprite(LoadBuildingPrefab("Workshop")->GetSpriteAtLevel(1));
    plotPressed->image.layer = Layer::GROUND_CHARACTERS;
    workshopLightGroup = &plotPressed->Add<LightGroup>(data.workshopLights);
    Effects().DrawBuildProgressBar(plotPressed->WorldPosition(), BAR_MILLISECONDS, BAR_DIVISIONS);
    ShowStock({.wood = 50, .scrap = 20});
    // 5000 milliseconds make 5 seconds, the length of the bar. The wait runs on into the next
    // phase, which starts right away.
    Later(BUILDING_SECONDS, [this] {
        StartRoutine(
            Animation::ScaleAnimation(plotPressed, {0, 0}, {1, 1},
                                      {.animationCurve = Curve::EaseInOut(0, 0, 1, 1), .duration = GROWING_SECONDS}));
    });
    NextPhase();
}

// The knife fighter.

void TutorialController::Phase10()
{
    screen.ToggleBuildMenu();
    Say(1);
    OpenForInput();
}

void TutorialController::PeopleMenuButtonPressed()
{
    // What a press has to open or close depends on which menu the script has left open. In phase
    // 14 that is the craft menu, which gives way to the people menu.
    switch (currentPhaseIndex) {
    case 10:
        screen.TogglePeopleMenu();
        screen.peopleMenu.RefreshCountLabels(POPULATION);
        screen.peopleMenu.UpdatePopulation(POPULATION, POPULATION);
        return NextPhase();
    case 14:
        screen.TogglePeopleMenu();
        screen.ToggleCraftMenu();
        return NextPhase();
    case 18:
    case 20:
        // These phases do not advance here, because the player may go back and forth between
        // crafting and assigning. Only the arrow goes, and the button stays open.
        HideArrows(tutorialPhases[currentPhaseIndex].arrows);
        return screen.OpenPeopleMenu();
    case 22:
        HideArrows(tutorialPhases[currentPhaseIndex].arrows);
        return screen.TogglePeopleMenu();
    default:
        return;
    }
}

void TutorialController::Phase11()
{
    SayThenOpen(3);
}

void TutorialController::PersonInfoButtonPressed(const JobInfo& jobInfo)
{
    // The job view takes the place of the people menu; QuitPersonInfoView makes the same two
    // toggles to swap them back.
    screen.ToggleJobInfoMenu();
    screen.TogglePeopleMenu();
    screen.jobView.UpdateJobViewContents(jobInfo);
    // Other jobs can be looked at and closed again without moving the script. This one leads to
    // phase 12 with the job view still open, which CraftMenuButtonPressed then closes.
    if (jobInfo.jobTitleID == "0042")
        NextPhase();
}

void TutorialController::QuitPersonInfoView()
{
    screen.ToggleJobInfoMenu();
    screen.TogglePeopleMenu();
}

void TutorialController::Phase12()
{
    SayThenOpen(2);
}

void TutorialController::CraftMenuButtonPressed()
{
    if (currentPhaseIndex == 12) {
        screen.ToggleCraftMenu();
        screen.ToggleJobInfoMenu();
        NextPhase();
    } else if (currentPhaseIndex == 18 || currentPhaseIndex == 20) {
        HideArrows(tutorialPhases[currentPhaseIndex].arrows);
        screen.OpenCraftMenu();
    }
}

void TutorialController::Phase13()
{
    Say(2, {.onAllText = [this] {
            // Phase 13 lists no arrows or buttons, so the knife's cell is opened by hand here and
            // closed by ShowCrafted.
            screen.craftMenu.CellOf(Tool::KNIFE).DisplayTutorialArrow();
            screen.craftMenu.CellOf(Tool::KNIFE).SetButtonInteractable(true);
        }});
}

void TutorialController::ShowCrafted(Tool tool, const ResourceStruct& stockLeft)
{
    TutorialCraftCell& cell = screen.craftMenu.CellOf(tool);
    cell.SetInventoryLabel(1);
    // One of each tool is enough for the story, so its button closes after the first.
    cell.SetButtonInteractable(false);
    cell.HideTutorialArrow();
    ShowStock(stockLeft);
}

void TutorialController::CraftKnifeButtonPressed()
{
    ShowCrafted(Tool::KNIFE, {.wood = 50, .scrap = 15});
    NextPhase();
}

void TutorialController::Phase14()
{
    SayThenOpen(1);
}

void TutorialController::Phase15()
{
    SayThenOpen(1);
}

void TutorialController::AssignKnifeFighterButtonPressed()
{
    // The list names everyone given a job so far, not just the newest, and grows with each later
    // call.
    screen.peopleMenu.RefreshCountLabels(4, {KnifeFighter});
    NextPhase();
}

// The night.

void TutorialController::Phase16()
{
    RunClock(true);
    Later(MOMENT, [this] {
        // Closes the people menu, which has been open since phase 14.
        screen.TogglePeopleMenu();
        DisplayNextDialogue([this] { BeginAttack(); });
    });
}

void TutorialController::BeginAttack()
{
    constexpr float APPROACH_SECONDS = 3;
    // Resumes the timeline at the fight. Its entry waits for the three lines below as well as for
    // fightSeconds, and OnZombieKilled needs both figures created here.
    timeline.Play();
    zombie = &settlement.Add<MockFigure>(data.zombie);
    knifer = &settlement.Add<MockFigure>(data.knifeFighter);
    Later(APPROACH_SECONDS, [this] { TourCamera(); });
    Say(3);
}

void TutorialController::OnZombieKilled()
{
    constexpr int DAMAGE = 10;
    // Taken before anything moves: the popup, noise and sound belong to this spot, and the fighter
    // is sent to it again below, which leaves it standing there idle.
    const Vec2 blow = knifer->WorldPosition();
    RunClock(true);
    Effects().DrawValuePopup(zombie->WorldPosition(), -DAMAGE);
    Effects().DrawNoiseEffect(blow, SkillVariables::Get().KnifeFighterAverageNoiseRadius.Value,
                              EffectsAndPopupsManager::NoiseType::KNIFE_FIGHTER, false);
    AudioManager::Instance()->PlayLocalSound(AudioManager::SOUNDS.SFX.KNIFE2, AudioManager::MixerGroup::SFX, blow,
                                             {.volume = 0.5f, .varyPitch = true, .maxPitchDelta = 0.3f});
    zombie->Die();
    knifer->WalkTo(blow, "idle");
    NextPhase();
}

// The hunter.

void TutorialController::Phase17()
{
    Later(MOMENT, [this] {
        TourCamera();
        SayThenOpen(2);
    });
}

void TutorialController::ResourceMenuButtonPressed()
{
    screen.ToggleResourceMenu();
    NextPhase();
}

void TutorialController::Phase18()
{
    // The way through this phase is to craft the bow, which opens the hunter's assign button, and
    // then to press that button, which ends the phase.
    Say(5, {.onAllText = [this] {
            OpenForInput();
            screen.craftMenu.CellOf(Tool::BOW).SetButtonInteractable(true);
        }});
}

void TutorialController::CraftBowButtonPressed()
{
    ShowCrafted(Tool::BOW, {.wood = 40, .scrap = 15});
    screen.peopleMenu.AssignButtonOf(Hunter).SetInteractable(true);
}

void TutorialController::AssignHunterButtonPressed()
{
    screen.peopleMenu.RefreshCountLabels(3, {KnifeFighter, Hunter});
    // This button is not in the phase's list, so the script closes it by hand, as it opened it in
    // CraftBowButtonPressed.
    screen.peopleMenu.AssignButtonOf(Hunter).SetInteractable(false);
    NextPhase();
}

void TutorialController::LeavePeopleMenu()
{
    // Expects the people menu to be open, as it is after an assignment: the toggle would otherwise
    // open it.
    TourCamera();
    screen.TogglePeopleMenu();
}

void TutorialController::Phase19()
{
    Later(MOMENT, [this] {
        LeavePeopleMenu();
        settlement.Add<MockFigure>(data.hunter);
        Say(2, {.onAllText = [this] { NextPhase(); }});
    });
}

// The lumberjack.

void TutorialController::Phase20()
{
    // Has no line of its own. Phase 19 moves on when its second line is all there, so that one may
    // still be showing.
    OpenForInput();
    screen.craftMenu.CellOf(Tool::AXE).SetButtonInteractable(true);
}

void TutorialController::CraftAxeButtonPressed()
{
    // Takes 3 scrap and no wood from the stock left by the bow.
    ShowCrafted(Tool::AXE, {.wood = 40, .scrap = 12});
    screen.peopleMenu.AssignButtonOf(Lumberjack).SetInteractable(true);
}

void TutorialController::AssignLumberjackButtonPressed()
{
    screen.peopleMenu.RefreshCountLabels(2, {KnifeFighter, Hunter, Lumberjack});
    screen.peopleMenu.AssignButtonOf(Lumberjack).SetInteractable(false);
    NextPhase();
}

void TutorialController::Phase21()
{
    Later(MOMENT, [this] {
        LeavePeopleMenu();
        settlement.Add<MockFigure>(data.lumberjack);
        Say(2, {.onAllText = [this] { NextPhase(); }});
    });
}

// The scavenger, and the farewell.

void TutorialController::Phase22()
{
    // The scavenger needs no tool, so the assign button is in this phase's list and opens together
    // with the people menu's.
    OpenForInput();
}

void TutorialController::AssignScavengerButtonPressed()
{
    screen.peopleMenu.RefreshCountLabels(1, {KnifeFighter, Hunter, Lumberjack, Scavenger});
    NextPhase();
}

void TutorialController::Phase23()
{
    Later(MOMENT, [this] {
        LeavePeopleMenu();
        screen.FadeOutSkipButton();
        settlement.Add<MockFigure>(data.scavenger);
        // Tells an ending reached through the whole script from one by the skip button, which
        // calls FinishTutorial without passing here.
        completedTutorial = true;
        Say(4, {.onFinish = [this] { FinishTutorial(); }});
    });
}

} // namespace corvane
