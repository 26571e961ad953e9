/*
 * Runs a script by looking up the first word of each line in a table of member functions. A
 * command takes its own words off the shared ScriptLine, acts through the driver or the
 * application, and reports failure by throwing. Run adds the script's name, the line's number and
 * its text to the message, and the script ends there.
 */
#include "script_runner.h"

#include "autoplay/autoplayer.h"
#include "condition.h"
#include "core/flow/game_start_info.h"
#include "core/time/time_controller.h"
#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"
#include "monkey.h"
#include "run/game_controller.h"
#include "survey.h"

#include <iostream>

namespace corvane::playtest {

namespace {

Condition ReadCondition(ScriptLine& line)
{
    // Takes three words, so a value with spaces must stand in double quotes, which the JSON parser
    // then removes.
    const std::string pointer = line.Word();
    const std::string comparison = line.Word();
    return {pointer, comparison, line.Word()};
}

/// The most by which a channel of a pixel `seen` lies outside those of the `expected` pixels within `reach` of it.
int LargestDifference(const std::vector<engine::Pixel>& seen, const std::vector<engine::Pixel>& expected, int width,
                      int reach)
{
    // Both pictures need the same size, in whole rows of `width`.
    const int height = static_cast<int>(seen.size()) / width;
    int largest = 0;
    // Shifts of 0, 8 and 16 cover three channels; the top byte is not compared.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int shift = 0; shift < 24; shift += 8) {
                const auto channel = [&](const std::vector<engine::Pixel>& pixels, int column, int row) {
                    return static_cast<int>(pixels[static_cast<std::size_t>(row * width + column)] >> shift & 0xFF);
                };
                int least = 255;
                int most = 0;
                for (int row = std::max(y - reach, 0); row <= std::min(y + reach, height - 1); ++row)
                    for (int column = std::max(x - reach, 0); column <= std::min(x + reach, width - 1); ++column) {
                        least = std::min(least, channel(expected, column, row));
                        most = std::max(most, channel(expected, column, row));
                    }
                const int found = channel(seen, x, y);
                // Inside the range both differences are 0 or less. Seen 120 against 100 to 115
                // gives 5. With reach 0 the range is one value, and this is the plain absolute
                // difference.
                largest = std::max({largest, least - found, found - most});
            }
    return largest;
}

} // namespace

ScriptRunner::ScriptRunner(Driver& driver, std::ostream& output, std::uint64_t seed)
    : driver(driver), output(output), whim(seed * 31 + 7)
{
}

void ScriptRunner::Run(std::istream& script, const std::string& scriptName)
{
    int number = 1;
    // Blank lines and comments are counted too, so the number matches the file.
    for (std::string text; std::getline(script, text); ++number) {
        try {
            Execute(ScriptLine(text));
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("{}, line {}: {}: {}", scriptName, number, text, failure.what()));
        }
    }
}

void ScriptRunner::Execute(ScriptLine line)
{
    static const std::map<std::string, void (ScriptRunner::*)(ScriptLine&)> COMMANDS = {
        {"start", &ScriptRunner::Start},  {"wait", &ScriptRunner::Wait},         {"tap", &ScriptRunner::Tap},
        {"hold", &ScriptRunner::Hold},    {"drag", &ScriptRunner::Drag},         {"pinch", &ScriptRunner::Pinch},
        {"type", &ScriptRunner::Type},    {"focus", &ScriptRunner::Focus},       {"state", &ScriptRunner::PrintState},
        {"ui", &ScriptRunner::PrintUi},   {"expect", &ScriptRunner::Expect},     {"until", &ScriptRunner::Until},
        {"shot", &ScriptRunner::Shot},    {"autoplay", &ScriptRunner::Autoplay}, {"monkey", &ScriptRunner::Monkey},
        {"afresh", &ScriptRunner::Afresh}};
    const std::string word = line.AtEnd() ? "#" : line.Word();
    if (word.starts_with('#'))
        return;
    if (!COMMANDS.contains(word))
        throw std::runtime_error("there is no such command");
    (this->*COMMANDS.at(word))(line);
    // Checked after the command has run, so `wait 1 2` waits first and then fails.
    line.ExpectEnd();
}

// Scripts speak of window pixels, the driver of screen pixels. PrintUi converts corners the other
// way, so a corner it prints can be given to a command.
Vec2 ScriptRunner::ReadPoint(ScriptLine& line) const
{
    const float x = line.Number();
    return driver.application.WindowToScreen({x, line.Number()});
}

Vec2 ScriptRunner::ReadTarget(ScriptLine& line) const
{
    // What starts with a digit or a minus is read as a point, so a button named that way needs
    // more of its path in front.
    return line.IsNumberNext() ? ReadPoint(line) : FindButton(line.Word()).rect.Centre();
}

void ScriptRunner::Start(ScriptLine& line)
{
    const float slot = line.Number();
    // Numbers are read as floats, so the floor test is what refuses slot 1.5.
    if (slot < 1 || slot > GameStartInfo::SLOT_COUNT || slot != std::floor(slot))
        throw std::runtime_error("the slots are 1, 2 and 3");
    driver.Start(static_cast<int>(slot));
}

void ScriptRunner::Wait(ScriptLine& line)
{
    driver.Wait(line.PositiveNumber());
}

void ScriptRunner::Tap(ScriptLine& line)
{
    driver.Hold(ReadTarget(line), 0);
}

void ScriptRunner::Hold(ScriptLine& line)
{
    // Read in its own statement because the order of evaluating arguments is unspecified, and the
    // target comes before the seconds.
    const Vec2 point = ReadTarget(line);
    driver.Hold(point, line.PositiveNumber());
}

void ScriptRunner::Drag(ScriptLine& line)
{
    const Vec2 from = ReadPoint(line);
    driver.Drag(from, ReadPoint(line));
}

void ScriptRunner::Pinch(ScriptLine& line)
{
    const float factor = line.Number();
    // Driver::Pinch raises the factor to fractional powers, which need a positive base.
    if (factor <= 0)
        throw std::runtime_error("the factor must be above 0");
    driver.Pinch(factor);
}

void ScriptRunner::Type(ScriptLine& line)
{
    // Takes the line as it stands, quotes and inner spaces included; spaces at its end are already
    // gone.
    driver.Type(line.Rest());
}

void ScriptRunner::Focus(ScriptLine& line)
{
    const std::string change = line.Word();
    if (change != "lost" && change != "gained")
        throw std::runtime_error("focus is either lost or gained");
    driver.application.SetFocus(change == "gained");
}

void ScriptRunner::PrintState(ScriptLine&)
{
    // endl flushes, so a program reading the output gets the answer before the next line runs.
    output << State(true) << std::endl;
}

void ScriptRunner::PrintUi(ScriptLine&)
{
    auto sights = nlohmann::json::array();
    for (const Sight& sight : LookAround()) {
        const glm::ivec2 corner(glm::round(driver.application.ScreenToWindow(sight.rect.min)));
        const glm::ivec2 size(glm::round(sight.rect.Size()));
        sights.push_back({{"name", sight.name},
                          {"text", sight.text},
                          {"rect", {corner.x, corner.y, size.x, size.y}},
                          {"interactable", sight.interactable}});
    }
    output << sights << std::endl;
}

void ScriptRunner::Expect(ScriptLine& line)
{
    if (Condition condition = ReadCondition(line); !condition.Holds())
        throw std::runtime_error("found " + condition.Found());
}

void ScriptRunner::Until(ScriptLine& line)
{
    Condition condition = ReadCondition(line);
    // Tested before each frame. A pointer into /save parses the whole save body each time.
    if (!driver.WaitUntil([&] { return condition.Holds(); }, line.PositiveNumber()))
        throw std::runtime_error("the time ran out at " + condition.Found());
}

void ScriptRunner::Shot(ScriptLine& line)
{
    driver.application.SaveScreenshot(line.Rest());
}

// Compares pictures drawn with kept scenery against one drawn plainly, and fails if a channel
// differs by more than the tolerance. No frame is stepped between the last kept picture and the
// plain one, as the game would move on and the two would show different moments.
void ScriptRunner::Afresh(ScriptLine& line)
{
    const float tolerance = line.Number();
    const bool isPanning = !line.AtEnd();
    if (isPanning && line.Word() != "panning")
        throw std::runtime_error("only \"panning\" may follow the tolerance");
    engine::Application& application = driver.application;
    // A moment is kept from its second picture on: that picture is made, and the next one laid from it.
    application.ReadScreen();
    std::vector<std::vector<engine::Pixel>> kept{application.ReadScreen()};
    if (!isPanning)
        kept.push_back(application.ReadScreen());
    // A pan is drawn afresh until its scenery has looked the same twice, then made into a picture, which is laid
    // some frames later where the camera has gone.
    for (const int steps : isPanning ? std::vector{1, 1, 4} : std::vector<int>{}) {
        // Each round replaces `kept`, so only the picture after the sixth step is compared. The
        // camera must move in all three rounds, or the pan would prove nothing.
        const Vec2 from = engine::Camera::Main()->position;
        for (int step = 0; step < steps; ++step)
            driver.Step();
        if (engine::Camera::Main()->position == from)
            throw std::runtime_error("the camera is not moving");
        kept = {application.ReadScreen()};
    }
    if (!application.KeptScenery())
        throw std::runtime_error("the scenery was not kept");
    application.SetDrawsPlainly(true);
    const std::vector<engine::Pixel> afresh = application.ReadScreen();
    application.SetDrawsPlainly(false);
    // While the camera moves, the scenery may lie less than a pixel from where it would be drawn afresh. Bars stand
    // only beside the screen, so the window is as high as the screen.
    const int width = static_cast<int>(afresh.size()) / static_cast<int>(std::lround(engine::Screen::Size().y));
    int largest = 0;
    for (const std::vector<engine::Pixel>& picture : kept)
        largest = std::max(largest, LargestDifference(picture, afresh, width, isPanning ? 1 : 0));
    if (static_cast<float>(largest) > tolerance)
        throw std::runtime_error(fmt::format("a pixel differs by {} in 255", largest));
}

void ScriptRunner::Autoplay(ScriptLine& line)
{
    // Days become whole hours, and a part of an hour is dropped.
    const auto hours = static_cast<int>(line.PositiveNumber() * GlobalVariables::HOURS_PER_DAY);
    const Ref<GameController> run = GameController::Instance();
    // A game that is over gets through even when paused; the loop below then ends at once and the
    // line passes.
    if (!run || !engine::Stage::Current().HasFocus() || (run->IsGamePaused && !run->IsGameOver))
        throw std::runtime_error("no game is running");
    const TimeController& clock = *TimeController::Instance();
    const DayHour end = clock.GetCurrentDayHour().AddHours(hours);
    Autoplayer player;
    // The game's own clock decides, so the number of frames depends on how fast its time runs.
    while (run && !run->IsGameOver && clock.GetCurrentDayHour().GetHoursUntil(end) > 0) {
        player.Act();
        driver.Step();
    }
}

void ScriptRunner::Monkey(ScriptLine& line)
{
    // Real seconds, so a faster machine may do more deeds with the same seed. The last deed may
    // run past the end.
    const double end = Time::RealNow() + line.PositiveNumber();
    // An earlier `focus lost` may still be in force.
    driver.application.SetFocus(true);
    while (Time::RealNow() < end)
        MonkeyAround(driver, whim);
}

} // namespace corvane::playtest
