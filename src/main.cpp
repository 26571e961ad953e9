#include "core/constants/build_info.h"
#include "engine/system/window_size_option.h"
#include "scenes/failure_screen.h"
#include "scenes/game.h"

#include <iostream>

namespace {

using namespace corvane;

int Play(Game::Options options)
{
    if (options.dataFolder.empty())
        options.dataFolder = engine::DataFolder::DefaultFor("corvane");
    try {
        Game(options).GetApplication().Run();
        return EXIT_SUCCESS;
    } catch (const engine::Database::Error& failure) {
        // It is about the player's own saves, so it must also reach someone who has no terminal open.
        std::cerr << "corvane: " << failure.what() << '\n';
        ShowSavesFailure(failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv)
{
    Game::Options options;
    CLI::App commandLine("Corvane: build by day, hold by night.", "corvane");
    try {
        commandLine.add_option("--data-dir", options.dataFolder, "Where saves and settings are kept")->type_name("DIR");
        engine::AddWindowSizeOption(commandLine, options.windowSize);
        commandLine.set_version_flag("--version", [] {
            return fmt::format("Corvane {} (build {})", BuildInfo::Get().version, BuildInfo::Get().build);
        });
        commandLine.parse(argc, argv);
        return Play(options);
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& failure) {
        std::cerr << "corvane: " << failure.what() << '\n';
    }
    return EXIT_FAILURE;
}
