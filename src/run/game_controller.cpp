/*
 * Governs the course of a run: pausing, speed, its end and its continuation, along with the
 * tactical packages in play. SetPaused keeps time, sound and the fast-forward buttons in
 * agreement. IsGameOver marks an ended run, so that ending or continuing it takes effect once. The
 * steps that change a run for good also save it.
 */
#include "run/game_controller.h"

#include "core/achievements/games_service_manager.h"
#include "core/flow/scene_controller.h"
#include "core/text/localisation_manager.h"
#include "core/time/time_controller.h"
#include "core/touch/touch_button.h"
#include "defence/crates/tactical_listing.h"
#include "defence/crates/tactical_package.h"
#include "defence/crates/tactical_package_area.h"
#include "engine/platform/screen.h"
#include "feedback/audio/audio_manager.h"
#include "population/roster/citizen_manager.h"
#include "run/saves/game_database_interface.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

namespace {

constexpr float DIFFICULTY_KEPT_ON_CONTINUE = 0.8f;

} // namespace

GameController::GameController(const Rect& gameViewBounds) : Singleton(gameViewBounds)
{
    engine::Screen::SetTargetFrameRate(Config::TARGET_FRAMERATE);
    UnpauseGame(true);
    Log::Info("GameStartInfo ### GodMode - {} // TargetFramerate - {} ###",
              GlobalVariables::GOD_MODE ? "True" : "False", Config::TARGET_FRAMERATE);
}

void GameController::OnStart()
{
    TimeController::Instance()->AddOnDayListener(this, &GameController::IncrementDifficultyValue);
    // A run that is already over when this starts must still be halted, and GameOver would return
    // at once.
    if (IsGameOver)
        PauseGame(true);
}

void GameController::SetPaused(bool paused, bool backEndOnly)
{
    for (TouchButton* button : {toggleFastForwardButton.Get(), holdFastForwardButton.Get()})
        if (button)
            button->SetInteractable(!paused);
    // Unpausing goes back to normal speed, even if time was running faster before.
    Time::SetScale(paused ? 0 : 1);
    AudioManager::Instance()->SetAudioPaused(paused);
    IsGamePaused = paused;
    // With backEndOnly the pause takes full effect, but the listeners are not told.
    if (!backEndOnly)
        onTimeScaleChange.Raise(Time::Scale(), false);
}

void GameController::ToggleFastForward()
{
    Time::Scale() <= 1 ? StartFastForward() : StopFastForward();
}

void GameController::SetSpeed(float timeScale)
{
    // A new speed would set time going again while IsGamePaused still said otherwise.
    if (IsGamePaused)
        return;
    Time::SetScale(timeScale);
    onTimeScaleChange.Raise(timeScale, false);
}

void GameController::GameOver()
{
    if (IsGameOver)
        return;
    PauseGame(true);
    IsGameOver = true;
    onGameOver.Raise();
    // Whatever ended the run is still in the middle of its work.
    GameDatabaseInterface::Instance()->SaveAtEndOfFrame();
}

void GameController::ContinueAfterBreach()
{
    // The flag is cleared before the clock moves, so that GameOver can take effect again on the
    // way. The check further down relies on this.
    if (!std::exchange(IsGameOver, false))
        return;
    // The fraction is dropped before the 1 is taken off: 12 becomes 9.6, then 9, then 8.
    Difficulty = static_cast<int>(static_cast<float>(Difficulty) * DIFFICULTY_KEPT_ON_CONTINUE) - 1;
    TimeController& clock = *TimeController::Instance();
    clock.SetDateTime(clock.currentDay + 1, GlobalVariables::DAY_HOUR, 0, true);

    InventoryManager& inventory = *InventoryManager::Instance();
    const ResourceStruct capacity = inventory.GetResourceCapacity();
    // This comes after the clock has moved, so a meal set off by the move draws on what was left
    // before.
    inventory.GainResources({.meat = capacity.meat, .wheat = capacity.wheat / 2});

    // The morning's meal may have been the last citizen's end.
    if (IsGameOver)
        return;
    UnpauseGame(false);
    onContinue.Raise();
    GameDatabaseInterface::Instance()->SaveGame();
}

bool GameController::RestartGame()
{
    // If this fails, the run stays as it was, paused or not.
    if (!GameDatabaseInterface::Instance()->RestartGame())
        return false;
    UnpauseGame(true);
    return true;
}

void GameController::ReturnToMenu()
{
    // When saving fails in a run that is not over, the first attempt to leave resumes the game
    // instead. The flag is set only in that case, as the conditions are tested in order, and the
    // next attempt leaves even if saving fails again.
    GameDatabaseInterface& saves = *GameDatabaseInterface::Instance();
    // The loading screen would hide the news that all since the last save is about to be lost.
    if (!saves.SaveGame() && !IsGameOver && !std::exchange(wasKeptFromLeaving, true))
        return UnpauseGame(false);
    UnpauseGame(true);
    saves.StopSaving();
    SceneController::Instance()->StartLoadingMenuScene();
}

void GameController::CreateTacticalPackage(const TacticalListing& tacticalListing)
{
    for (int i = 0; i < tacticalListing.noOfPeople; ++i)
        CitizenManager::Instance()->RecruitNewCitizen(1);
    // The save comes last, so that it holds both the recruits and their package.
    KeepTacticalPackage(*TacticalPackageArea::Instance()->CreateTacticalPackage(tacticalListing.resources));
    GameDatabaseInterface::Instance()->SaveGame();
}

void GameController::LoadTacticalPackage(const ResourceStruct& resources, Vec2 pos, float zRot)
{
    // Recruits nobody and saves nothing, unlike a newly created package.
    KeepTacticalPackage(*TacticalPackageArea::Instance()->LoadTacticalPackage(resources, pos, zRot));
}

void GameController::KeepTacticalPackage(TacticalPackage& package)
{
    // New and loaded packages both pass through here, so each one is struck off the list when its
    // killed event is raised.
    tacticalPackages.emplace_back(&package);
    package.killed.Add(this, &GameController::RemoveTacticalPackage);
}

void GameController::RemoveTacticalPackage(TacticalPackage* package)
{
    // Matched by address; a package that is not in the list changes nothing.
    std::erase(tacticalPackages, package);
}

void GameController::OnEasterEggFound()
{
    pictureFound.Raise(Text("0334"), Sprite::Named("ui/hidden_find"), Colour(), {0.5f, 0});
    GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_whatRemains);
}

} // namespace corvane
