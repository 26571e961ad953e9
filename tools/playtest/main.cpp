// corvane-playtest runs the real game from a script, with no window. docs/playtesting.md lists the lines.

#include "engine/system/window_size_option.h"
#include "scenes/game.h"
#include "script_runner.h"

#include <fstream>
#include <iostream>

namespace {

using namespace corvane;

/// Whether the game ended with everything saved.
bool Run(Game::Options options, const std::string& scriptName, bool drawsEveryFrame)
{
    std::ifstream file;
    // A directory can open as a stream on some platforms, hence the second test.
    if (scriptName != "-" && (file.open(scriptName), !file || std::filesystem::is_directory(scriptName)))
        throw std::runtime_error(scriptName + ": cannot be read");
    // Declared before the game, so it is destroyed after it, and the folder's owner outlives the
    // game that uses it.
    std::optional<engine::TemporaryFolder> scratch;
    if (options.dataFolder.empty())
        options.dataFolder = scratch.emplace().path;

    Game game(options);
    playtest::Driver driver(game.GetApplication(), drawsEveryFrame);
    // The seed must be set by now, as it is dereferenced; main starts it at 1.
    playtest::ScriptRunner(driver, std::cout, *options.seed).Run(scriptName == "-" ? std::cin : file, scriptName);
    // The end of a script is the closing of the window, with nobody there to be asked.
    game.GetApplication().Leave(false);
    // Read after Leave, so that what happens on leaving counts too.
    return !game.IsPlayLost();
}

} // namespace

int main(int argc, char** argv)
{
    // The seed has its value before the options are added, because --seed is bound to the number
    // inside the optional.
    Game::Options options{.headless = true, .seed = 1};
    std::string script;
    bool drawsEveryFrame = false;
    CLI::App commandLine("Plays Corvane from a script.", "corvane-playtest");
    try {
        commandLine.add_option("--data-dir", options.dataFolder, "Instead of a temporary folder")->type_name("DIR");
        commandLine.add_option("--seed", *options.seed, "For both random generators; 1 unless given");
        engine::AddWindowSizeOption(commandLine, options.windowSize, "The screen's size in pixels");
        commandLine.add_flag("--draw", drawsEveryFrame, "Draw every frame, not only the screenshots");
        commandLine.add_option("script", script, "A file, or - for standard input")->required();
        commandLine.parse(argc, argv);
        // Run stays inside the try so that a failing script line ends as one message and a failing
        // exit status.
        return Run(options, script, drawsEveryFrame) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& request) {
        // --help ends up here. Success is itself a ParseError, so this handler must come first.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& failure) {
        std::cerr << "corvane-playtest: " << failure.what() << " (corvane-playtest --help lists the options)\n";
    } catch (const std::exception& failure) {
        std::cerr << "corvane-playtest: " << failure.what() << '\n';
    }
    return EXIT_FAILURE;
}
