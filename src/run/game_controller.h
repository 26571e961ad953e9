#pragma once

#include "core/flow/run_state.h"
#include "core/singleton.h"

#include <vector>

namespace corvane {

class TacticalPackage;
class TouchButton;
struct ResourceStruct;
struct TacticalListing;

/// The state of the run as a whole: running, paused or over; its speed and difficulty; the crates lying about.
class GameController : public Singleton<GameController, RunState> {
public:
    explicit GameController(const Rect& gameViewBounds);

    /// With `backEndOnly` the time-scale listeners are not told, so no pause menu comes or goes.
    void PauseGame(bool backEndOnly) { SetPaused(true, backEndOnly); }
    /// Always resumes at normal speed.
    void UnpauseGame(bool backEndOnly) { SetPaused(false, backEndOnly); }
    // None of these does anything while the game is paused.
    void StartFastForward() { SetSpeed(GlobalVariables::FAST_FORWARD_MULT); }
    void StopFastForward() { SetSpeed(1); }
    void ToggleFastForward();

    void GameOver() override;
    /// Takes an ended run on to the next morning, at a lower difficulty and with food in store.
    void ContinueAfterBreach();
    /// Deletes the slot and leaves for the tutorial. False if the slot could not be deleted.
    bool RestartGame();
    /// Saves and leaves. The first time that save fails, a run that is not over goes on instead.
    void ReturnToMenu();

    void SetDifficultyValue(int difficulty) { Difficulty = difficulty; }
    void ResetDifficultyValue() { Difficulty = 0; }
    void IncrementDifficultyValue() { ++Difficulty; }

    /// Recruits the listing's people, drops its crate and saves.
    void CreateTacticalPackage(const TacticalListing& tacticalListing);
    void LoadTacticalPackage(const ResourceStruct& resources, Vec2 pos, float zRot);
    const std::vector<Ref<TacticalPackage>>& GetTacticalPackages() const { return tacticalPackages; }
    void RemoveTacticalPackage(TacticalPackage* package);

    void OnEasterEggFound();

    bool IsGamePaused = false;

    /// Disabled during a pause. Without an interface there are none.
    Ref<TouchButton> toggleFastForwardButton;
    Ref<TouchButton> holdFastForwardButton;

    /// Asks the screen to show a caption and a picture, with the caption's colour and the picture's pivot.
    Event<const std::string&, Sprite, Colour, Vec2> pictureFound;

private:
    void OnStart() override;
    void SetPaused(bool paused, bool backEndOnly);
    void SetSpeed(float timeScale);
    void KeepTacticalPackage(TacticalPackage& package);

    std::vector<Ref<TacticalPackage>> tacticalPackages;
    bool wasKeptFromLeaving = false;
};

} // namespace corvane
