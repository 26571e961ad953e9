/*
 * Feeds input to the engine and steps the application so that the game can react to it. The
 * gestures and waits are built from Step, which advances the game by a fixed 1/60 second whatever
 * the real time, so durations are counted in frames.
 */
#include "driver.h"

#include "core/flow/game_start_info.h"
#include "core/flow/scene_controller.h"
#include "core/flow/scene_loading_screen_controller.h"
#include "core/text/localisation_manager.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace corvane::playtest {

namespace Input = engine::Input;

namespace {

constexpr int DRAG_FRAMES = 12;
/// The camera follows a pinch by a tenth a frame at most.
constexpr int PINCH_FRAMES = 60;
constexpr float LONGEST_LOAD_SECONDS = 10;

} // namespace

Driver::Driver(engine::Application& application, bool drawsEveryFrame)
    : application(application), drawsEveryFrame(drawsEveryFrame)
{
}

void Driver::Step()
{
    application.Step(1.0f / FRAMES_PER_SECOND);
    if (drawsEveryFrame)
        application.Draw();
}

void Driver::Wait(float seconds)
{
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds)
{
    // Tested before the first step, so a condition that already holds costs no frame. 0.5 seconds
    // allow 30 steps, with a last test after the thirtieth.
    for (long frames = std::lround(seconds * FRAMES_PER_SECOND); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

void Driver::Hold(Vec2 point, float seconds)
{
    Input::FeedPress(0, point);
    // This frame lies between press and release even at 0 seconds, so a tap is not over before a
    // frame has run.
    Step();
    Wait(seconds);
    Input::FeedRelease(0);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to)
{
    Input::FeedPress(0, from);
    // Both ends count, which makes 13 moves: the first at `from`, the last at `to`.
    for (int frame = 0; frame <= DRAG_FRAMES; ++frame) {
        Input::FeedMove(0, Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES));
        Step();
    }
    Input::FeedRelease(0);
    Step();
}

void Driver::Pinch(float factor)
{
    const Vec2 middle = engine::Screen::Size() / 2.0f;
    const Vec2 widest(0, middle.y * 0.6f);
    // The wider end of the pinch is 0.6 of half the height either way, which keeps the fingers on
    // the screen. Factor 2 goes from 0.3 to 0.6, factor 0.5 from 0.6 to 0.3.
    const Vec2 start = widest / std::max(factor, 1.0f);
    Input::FeedPress(0, middle - start);
    Input::FeedPress(1, middle + start);
    for (int frame = 0; frame <= PINCH_FRAMES; ++frame) {
        // Equal ratios per frame: with factor 4 the reach has doubled at frame 30.
        const Vec2 reach = start * std::pow(factor, static_cast<float>(frame) / PINCH_FRAMES);
        Input::FeedMove(0, middle - reach);
        Input::FeedMove(1, middle + reach);
        Step();
    }
    // Fingers that rest before they lift leave the camera still.
    Step();
    Input::FeedRelease(0);
    Input::FeedRelease(1);
    Step();
}

void Driver::Type(std::string_view text)
{
    while (!text.empty()) {
        const bool isKey = text.starts_with("\\b") || text.starts_with("\\n");
        // The search starts at 1 so that a lone backslash goes out as text and the loop still
        // moves on.
        const std::size_t length = isKey ? 2 : std::min(text.find('\\', 1), text.size());
        if (isKey)
            Input::FeedKey(text[1] == 'b' ? engine::Key::Backspace : engine::Key::Enter);
        else
            Input::FeedText(std::string(text.substr(0, length)));
        text.remove_prefix(length);
        Step();
    }
}

void Driver::Start(int slot)
{
    SceneController& scenes = *SceneController::Instance();
    const auto isSettled = [&] {
        return !scenes.IsChangingScene() && !SceneLoadingScreenController::Instance()->IsBlocking();
    };
    // An earlier load may still be running. The result is ignored because the second wait decides.
    WaitUntil(isSettled, LONGEST_LOAD_SECONDS);
    GameStartInfo::SAVE_NUM = slot;
    GameStartInfo::WORLD_NAME = Text("0330", slot);
    scenes.StartLoadingGameScene();
    if (!WaitUntil(isSettled, LONGEST_LOAD_SECONDS) || !scenes.IsGameScene())
        throw std::runtime_error("the game scene did not open");
}

} // namespace corvane::playtest
