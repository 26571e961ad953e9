// Which arrows and buttons each phase of the tutorial opens, what the buttons call, and when the timeline signals.

#include "core/time/time_controller.h"
#include "core/touch/world_button.h"
#include "menu/tutorial/menus/tutorial_ui_controller.h"
#include "menu/tutorial/stage/mock_settlement.h"
#include "menu/tutorial/stage/timeline.h"
#include "menu/tutorial/tutorial_arrow.h"
#include "menu/tutorial/tutorial_controller.h"
#include "menu/tutorial/tutorial_data.h"

namespace corvane {

namespace {

// As long as BAR_MILLISECONDS in tutorial_script.cpp, which draws the bar for the same digging.
constexpr float DIGGING_SECONDS = 5;
/// The last line before the zombie falls.
constexpr int FIGHT_LINE = 31;
constexpr float LAST_BLOW_SECONDS = 1.5f;

/// Lets the phase open the button, with an arrow at it.
void PointAt(TutorialPhase& phase, TouchButton& button, TutorialArrow::From side = TutorialArrow::From::Above)
{
    // The arrow is added to the button it points at; the phase only keeps a reference, to show and
    // hide it.
    phase.arrows.emplace_back(&button.Add<TutorialArrow>(side));
    phase.interactableButtons.emplace_back(&button);
}

void PointAt(TutorialPhase& phase, MockBuilding& building)
{
    // A building is pressed through its own button, while the arrow stands at its top.
    phase.arrows.emplace_back(&building.Add<TutorialArrow>(building.Top()));
    phase.interactableButtons.emplace_back(&building.button);
}

} // namespace

void TutorialController::ListPhases()
{
    using T = TutorialController;
    // The place in this list is the phase number. The indices below, the checks of
    // currentPhaseIndex in the script and the tours in the data all count on it, so a phase put in
    // between shifts them all.
    for (const auto operation :
         {&T::Phase0,  &T::Phase1,  &T::Phase2,  &T::Phase3,  &T::Phase4,  &T::Phase5,  &T::Phase6,  &T::Phase7,
          &T::Phase8,  &T::Phase9,  &T::Phase10, &T::Phase11, &T::Phase12, &T::Phase13, &T::Phase14, &T::Phase15,
          &T::Phase16, &T::Phase17, &T::Phase18, &T::Phase19, &T::Phase20, &T::Phase21, &T::Phase22, &T::Phase23})
        tutorialPhases.push_back({.onPhase = std::bind_front(operation, this)});

    std::vector<TutorialPhase>& phase = tutorialPhases;
    BottomBarController& bar = screen.bottomBar;
    TutorialPeopleMenuController& people = screen.peopleMenu;

    PointAt(phase[1], *settlement.baseImage);
    PointAt(phase[1], *screen.upgradeMenu.upgradeButton);
    PointAt(phase[3], *settlement.rubbleImage);
    PointAt(phase[4], *screen.rubbleMenu.trainButton);
    // The wall is a bare button, not a MockBuilding, so its arrow is added to the settlement, at
    // the centre of the button's bounds.
    phase[5].arrows.emplace_back(&settlement.Add<TutorialArrow>(settlement.wallButton->WorldBounds().Centre()));
    phase[5].interactableButtons.emplace_back(settlement.wallButton);
    PointAt(phase[6], *screen.upgradeMenu.upgradeButton);
    // Any plot will do, so each gets an arrow. The workshop button opens in the same phase, since
    // choosing a plot does not advance the script.
    for (MockBuilding* plot : settlement.plots)
        PointAt(phase[9], *plot);
    PointAt(phase[9], *screen.buildMenu.workshopButton);
    PointAt(phase[10], bar.peopleMenuButton);
    // Every card can be opened and closed again, but only the knife fighter's gets an arrow, as
    // the one that leads on.
    for (JobInfoContainer* card : people.cards)
        phase[11].interactableButtons.emplace_back(card->infoButton);
    phase[11].interactableButtons.emplace_back(&screen.jobView.GetCloseButton());
    phase[11].arrows.emplace_back(&people.CardOf(Role::KnifeFighter).infoButton->Add<TutorialArrow>());
    PointAt(phase[12], bar.craftMenuButton);
    PointAt(phase[14], bar.peopleMenuButton);
    PointAt(phase[15], people.AssignButtonOf(Role::KnifeFighter), TutorialArrow::From::Left);
    PointAt(phase[17], bar.resourcesMenuButton);
    // The arrow shows the first thing to do, crafting; the people menu is open without one. Tool
    // cells and assign buttons are missing here because the script opens them itself, in step with
    // the crafting.
    for (TutorialPhase* crafting : {&phase[18], &phase[20]}) {
        PointAt(*crafting, bar.craftMenuButton);
        crafting->interactableButtons.emplace_back(&bar.peopleMenuButton);
    }
    PointAt(phase[22], bar.peopleMenuButton);
    phase[22].interactableButtons.emplace_back(&people.AssignButtonOf(Role::Scavenger));
}

void TutorialController::BindButtons()
{
    using T = TutorialController;
    const TutorialPeopleMenuController& people = screen.peopleMenu;
    // Bound once for the whole tutorial. A button used in several phases keeps one handler, which
    // looks at currentPhaseIndex where it matters.
    const std::initializer_list<std::pair<TouchButton*, void (T::*)()>> bindings = {
        {&settlement.baseImage->button, &T::BaseButtonPressed},
        {settlement.wallButton, &T::WallButtonPressed},
        {&settlement.rubbleImage->button, &T::RubbleButtonPressed},
        {screen.upgradeMenu.upgradeButton, &T::UpgradeButtonPressed},
        {screen.rubbleMenu.trainButton, &T::AssignDiggerButtonPressed},
        {screen.buildMenu.workshopButton, &T::ConstructButtonPressed},
        {&screen.bottomBar.peopleMenuButton, &T::PeopleMenuButtonPressed},
        {&screen.bottomBar.craftMenuButton, &T::CraftMenuButtonPressed},
        {&screen.bottomBar.resourcesMenuButton, &T::ResourceMenuButtonPressed},
        {&screen.jobView.GetCloseButton(), &T::QuitPersonInfoView},
        {&people.AssignButtonOf(Role::KnifeFighter), &T::AssignKnifeFighterButtonPressed},
        {&people.AssignButtonOf(Role::Hunter), &T::AssignHunterButtonPressed},
        {&people.AssignButtonOf(Role::Lumberjack), &T::AssignLumberjackButtonPressed},
        {&people.AssignButtonOf(Role::Scavenger), &T::AssignScavengerButtonPressed},
        {&screen.skipButton, &T::FinishTutorial},
    };
    for (const auto& [button, handler] : bindings)
        button->onPress.Add(this, handler);

    // The pointer is captured by value, so each button reports its own plot.
    for (MockBuilding* plot : settlement.plots)
        plot->button.onPress.Add(this, [this, plot] { PlotPressed(*plot); });
    for (JobInfoContainer* card : people.cards)
        card->jobViewRequested.Add(this, &T::PersonInfoButtonPressed);
    screen.craftMenu.toolCraftCallbacks = {{Tool::KNIFE, [this] { CraftKnifeButtonPressed(); }},
                                           {Tool::BOW, [this] { CraftBowButtonPressed(); }},
                                           {Tool::AXE, [this] { CraftAxeButtonPressed(); }}};
    screen.namingView.nameConfirmed.Add(this, &T::FinishEnteringName);
}

void TutorialController::CueTimeline()
{
    const Action nextPhase = [this] { NextPhase(); };
    // Each entry's seconds count from the one before. This one enters phase 1, which pauses the
    // timeline.
    timeline.Append({data.openingSeconds, nextPhase});

    // Due at once when the timeline plays again, so the digger sets off as soon as it is assigned.
    timeline.Append({0, [this] { settlement.character->WalkTo(data.digPosition, "work"); }});
    timeline.Append({data.walkToHeapSeconds, [this] { OnStartDigging(); }});
    timeline.Append({DIGGING_SECONDS, nextPhase});

    // On slow frames the lines fall behind, and every later one would be spoken in the wrong phase.
    const auto isAllSaid = [this] {
        // Lines count from zero: phases 1 to 15 use 0 to 27, phase 16 uses 28 and the attack 29 to
        // 31, so the index must have reached 32. Adding or removing a line before the fight means
        // changing FIGHT_LINE. The clock must also stand still; OnZombieKilled starts it again.
        return nextDialogueIndex > FIGHT_LINE && !TimeController::Instance()->IsTimeTicking;
    };
    // Has no action and only holds the timeline: fightSeconds is the shortest wait, and isAllSaid
    // can lengthen it.
    timeline.Append({.seconds = data.fightSeconds, .isReady = isAllSaid});
    timeline.Append({LAST_BLOW_SECONDS, [this] { OnZombieKilled(); }});
}

} // namespace corvane
