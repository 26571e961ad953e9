/*
 * Starts and ends the program: Game opens the player's files and the window, adds the services
 * that outlast a scene, and hands over to SceneController, which gets the scenes as names with the
 * functions that build them. The order in the constructor matters, because later steps rely on
 * earlier ones.
 */
#include "scenes/game.h"

#include "core/achievements/achievements.h"
#include "core/flow/scene_controller.h"
#include "core/text/localisation_manager.h"
#include "core/text/notifications.h"
#include "engine/data/games_service.h"
#include "engine/data/preferences.h"
#include "feedback/audio/audio_manager.h"
#include "run/saves/game_database_interface.h"
#include "run/saves/menu_database_interface.h"
#include "scenes/game_data.h"
#include "scenes/game_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/tutorial_scene.h"
#include "scenes/way_out.h"

#include <random>

namespace corvane {

// The data folder is declared before the application, so it is set up first and given up last. If
// a later step throws, both are undone, but the destructor's body does not run.
Game::Game(const Options& options)
    : dataFolder(options.dataFolder),
      application(
          {.title = "Corvane", .icon = "ui/loading_emblem", .size = options.windowSize, .headless = options.headless})
{
    ReadGameData();
    Log::OpenFile(dataFolder / "corvane.log");
    const bool areSettingsKept = engine::Preferences::Open(dataFolder / "preferences.json");
    const bool areAchievementsKept =
        engine::GamesService::Open(dataFolder / "games-service.json", {Achievements::IDS, Leaderboards::IDS});
    MenuDatabaseInterface::Configure(dataFolder / "corvane.db");
    // A given seed, say 7, starts the random numbers alike in each run. The random device is asked
    // even then, because value_or has its argument evaluated first.
    engine::SeedRandom(options.seed.value_or(std::random_device()()));

    engine::Stage& stage = application.GetStage();
    stage.Persistent().Add<LocalisationManager>();
    AddLastingServices(stage, options.headless ? engine::AudioOutput::Silent : engine::AudioOutput::Speakers);
    SceneController::Instance()->OpenFirstScene();
    // The damaged file is kept beside the fresh one, and the log says where.
    if (!areSettingsKept)
        Notifications::Post(Text("settings.reset"));
    if (!areAchievementsKept)
        Notifications::Post(Text("achievements.reset"));
    // MayLeave gets two ways on: one closes the application, the other records that play was lost,
    // which IsPlayLost reports later.
    application.mayLeave = [this](bool canStay) {
        return MayLeave(
            canStay, [this] { application.Close(); }, [this] { isPlayLost = true; });
    };
}

bool Game::IsPlayLost() const
{
    // A run left for the menu after a failed save has lost its last hours too, though the game goes on.
    return isPlayLost || GameDatabaseInterface::WasPlayLost();
}

// The members still exist while this body runs. The log file is let go last, so whatever the two
// writes before it log can still reach it.
Game::~Game()
{
    engine::Preferences::Save();
    engine::GamesService::Flush();
    Log::OpenFile({});
}

void AddLastingServices(engine::Stage& stage, engine::AudioOutput output)
{
    auto& scenes = stage.Persistent().Add<SceneController>(SceneField{"menu", BuildMenuScene},
                                                           SceneField{"tutorial", BuildTutorialScene},
                                                           SceneField{"game", BuildGameScene});
    auto& audio = stage.Persistent().Add<AudioManager>(output);
    scenes.soundsShouldFadeOut.Add(&audio, &AudioManager::FadeOutAllSounds);
    scenes.soundsShouldStop.Add(&audio, &AudioManager::KillAllSounds);
}

} // namespace corvane
