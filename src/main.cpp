#include "core/constants/build_info.h"
#include "engine/system/window_size_option.h"
#include "scenes/failure_screen.h"
#include "scenes/game.h"

#include <iostream>

namespace {

using namespace corvane;

/// A start that cannot go on is about the player's own files, so it must also reach someone who has no terminal open.
int Refuse(StartFailure failure, const std::string& reason, const std::filesystem::path& file = {})
{
    ShowStartFailure(failure, reason, file);
    // Last, after whatever the attempt at a window had to say.
    std::cerr << "corvane: " << reason << '\n';
    return EXIT_FAILURE;
}

int Play(Game::Options options)
{
    try {
        if (options.dataFolder.empty())
            options.dataFolder = engine::DataFolder::DefaultFor("corvane");
        Game game(options);
        game.GetApplication().Run();
        // Whoever started the game learns that play was lost, as standard error has said.
        return game.IsPlayLost() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const engine::DataFolder::InUse& failure) {
        return Refuse(StartFailure::SecondCopy, failure.what());
    } catch (const engine::DataFolder::Unusable& failure) {
        return Refuse(StartFailure::Folder, failure.what());
    } catch (const engine::Database::Error& failure) {
        return Refuse(StartFailure::Saves, failure.what(), engine::Database::defaultConfiguration.file);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Game::Options options;
    CLI::App commandLine("Corvane: build by day, hold by night.", "corvane");
    try {
        commandLine
            .add_option("--data-dir", options.dataFolder,
                        "Where saves and settings are kept; $XDG_DATA_HOME/corvane unless given, which is usually "
                        "~/.local/share/corvane")
            ->type_name("DIR");
        engine::AddWindowSizeOption(commandLine, options.windowSize,
                                    "The window's size in pixels, shrunk to fit a smaller desktop");
        commandLine.set_version_flag("--version", [] {
            return fmt::format("Corvane {} (build {})", BuildInfo::Get().version, BuildInfo::Get().build);
        });
        commandLine.parse(argc, argv);
        return Play(options);
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& failure) {
        std::cerr << "corvane: " << failure.what() << " (corvane --help lists the options)\n";
    } catch (const std::exception& failure) {
        std::cerr << "corvane: " << failure.what() << '\n';
    }
    return EXIT_FAILURE;
}
