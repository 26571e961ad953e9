#pragma once

#include "engine/audio/audio_output.h"
#include "engine/data/database.h"
#include "engine/platform/application.h"
#include "engine/system/data_folder.h"

#include <optional>

namespace corvane {

/// The whole program: the player's files, the window, what outlasts scenes, and the main menu as its first scene.
class Game {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// Zero for the default.
        glm::ivec2 windowSize{};
        /// No window and no sound.
        bool headless = false;
        /// Without one every game is another.
        std::optional<std::uint64_t> seed;
    };

    /// Throws, with one plain line, when an asset, the data folder, the saves or the display cannot be used.
    explicit Game(const Options& options);
    ~Game();

    engine::Application& GetApplication() { return application; }
    /// The game has ended after a save that failed, so that what was played since the last one is lost.
    bool IsPlayLost() const;

private:
    engine::DataFolder dataFolder;
    engine::Application application;
    bool isPlayLost = false;
};

/// Adds the sound and the scene controller to the stage's persistent root, and wires them together.
void AddLastingServices(engine::Stage& stage, engine::AudioOutput output);

} // namespace corvane
