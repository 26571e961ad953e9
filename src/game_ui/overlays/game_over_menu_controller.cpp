/*
 * Builds the dialog once and fits it to the way the run ended each time it is enabled. The cause
 * of the end decides both the reason shown and whether the continue button can be pressed. The
 * choices themselves are handed to the game controller.
 */
#include "game_ui/overlays/game_over_menu_controller.h"

#include "core/time/time_controller.h"
#include "game_ui/game_ui_controller.h"
#include "game_ui/parts/blocker.h"
#include "game_ui/parts/portrait.h"
#include "game_ui/theme/settlement_menus_theme.h"
#include "population/roster/citizen_manager.h"
#include "run/game_controller.h"

namespace corvane {

using namespace Theme::Overlays;

GameOverMenuController::GameOverMenuController() : Singleton(Text("gameOver.title"), Shape::Dialog)
{
    // Without a close button, the dialog can be left only through its own choices.
    GetCloseButton().SetActive(false);
    Body()
        .Append<Portrait>("", SCENE, Portrait::Backdrop::Wide, Theme::Portraits::DUSK, Sprite::Named("ui/ruined_home"))
        .AddOnlookers(Sprite::Named("figures/zombie_small_1#idle_0"), Sprite::Named("figures/zombie_big#idle_0"));
    reasonLabel = &AppendParagraph(Body(), "reasonLabel", {}, "", MESSAGE, Align::Centre);
    BuildContinueButton();

    Stack& buttons = AppendRow(Body(), Theme::Tall(Theme::BUTTON_HEIGHT), Theme::GAP_L);
    AppendButton(buttons, "restartButton", Theme::GROW, ButtonStyle::Danger, Text("gameOver.restart"))
        .onPress.Add(this, &GameOverMenuController::OnRestartButtonPressed);
    menuButton = &AppendButton(buttons, "menuButton", Theme::GROW, ButtonStyle::Neutral, Text("pause.mainMenu"));
}

void GameOverMenuController::BuildContinueButton()
{
    // The button and its blocker share one cell instead of following each other in the column, so
    // that the blocker can lie over the button. It is added second to be on top.
    Widget& cell = Body().Append<Widget>("", Theme::Tall(Theme::BUTTON_HEIGHT));
    continueButton = &cell.AddNamed<Button>("continueButton", Button::Options{.text = Text("gameOver.continue")});
    continueButton->onPress.Add(this, &GameOverMenuController::Continue);
    continueBlockerPanel = &cell.AddNamed<Blocker>("continueBlockerPanel", BLOCKER_NOTICE);
    continueBlockerPanel->SetReason(Text("gameOver.cannotContinue"));
    continueHint =
        &AppendParagraph(Body(), "continueHint", {}, Text("gameOver.continueHint"), Theme::CAPTION, Align::Centre);
    // This touches the button, the blocker and the hint, so it has to come after all three are
    // made.
    SetContinueBlockerActive(false);
}

void GameOverMenuController::OnEnable()
{
    // The base class starts the slide into place here, which would be lost without this call.
    MenuFrame::OnEnable();
    const CitizenManager* people = CitizenManager::Instance();
    // With no citizen manager the end counts as a breach, and the run may be continued.
    const bool hasStarved = people && people->meals.DiedByStarvation;
    SetContinueBlockerActive(hasStarved);
    // Both texts are given the current day, read on opening because the menu outlives a single
    // day.
    reasonLabel->SetText(
        Text(hasStarved ? "gameOver.starved" : "gameOver.breached", TimeController::Instance()->currentDay));
}

void GameOverMenuController::SetContinueBlockerActive(bool isActive)
{
    // The three always change together: either the blocker shows and the button is dead, or the
    // button works and the hint explains it.
    continueBlockerPanel->SetActive(isActive);
    continueButton->SetInteractable(!isActive);
    continueHint->SetActive(!isActive);
}

void GameOverMenuController::Continue()
{
    GameController::Instance()->ContinueAfterBreach();
}

void GameOverMenuController::OnRestartButtonPressed()
{
    // The menu is hidden only after a restart that succeeded, so that a failed one leaves the
    // player with the other choices.
    if (GameController::Instance()->RestartGame())
        GameUIController::Instance()->HideGameOverMenu();
}

} // namespace corvane
