/*
 * Sets up the engine for one test and advances it in fixed frames of a sixtieth of a second. Log
 * lines are collected while the test runs and judged when it ends.
 */
#include "support/stage_test.h"

#include "core/achievements/achievements.h"
#include "core/text/localisation_manager.h"
#include "engine/data/games_service.h"
#include "engine/data/preferences.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace corvane::test {

StageTest::StageTest()
{
    Log::Redirect([this](Log::Kind kind, const std::string& line) { logged.emplace_back(kind, line); });
    engine::SeedRandom(1);
    engine::Input::Reset();
    engine::Preferences::Open(dataFolder.path / "preferences.json");
    engine::GamesService::Open(dataFolder.path / "games-service.json", {Achievements::IDS, Leaderboards::IDS});
    stage.Persistent().Add<LocalisationManager>();
}

StageTest::~StageTest()
{
    // Must come first: the handler writes to a member that is destroyed before the stage, which
    // may still log on its way out.
    Log::Redirect({});
    for (const auto& [kind, line] : logged)
        EXPECT_LT(kind, Log::Kind::Error) << "logged: " << line;
}

void StageTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        // Input and pointers come before the stage, so that its nodes see this frame's touches.
        engine::Input::BeginFrame();
        if (engine::Canvas* canvas = engine::Canvas::Main())
            canvas->RoutePointers();
        stage.RunFrame(FRAME);
    }
}

void StageTest::RunFor(float seconds)
{
    RunFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

bool StageTest::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first frame and again after the last, so one second means
    // 60 frames and up to 61 tests.
    for (long frames = std::lround(seconds / FRAME); !condition(); --frames) {
        if (frames == 0)
            return false;
        RunFrames(1);
    }
    return true;
}

int StageTest::TakeLogged(std::string_view text)
{
    const auto matches = [text](const auto& entry) { return entry.second.find(text) != std::string::npos; };
    return static_cast<int>(std::erase_if(logged, matches));
}

} // namespace corvane::test
