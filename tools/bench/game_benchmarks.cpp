#include "autoplay/autoplayer.h"
#include "core/camera/movement_controller.h"
#include "core/time/time_controller.h"
#include "defence/zombies/zombie_manager.h"
#include "engine/graphics/camera.h"
#include "run/game_controller.h"
#include "run/saves/game_database_interface.h"
#include "run/saves/save_file_model.h"
#include "staged_game.h"
#include "work_clock.h"
#include "world/map/map_data.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <numbers>

namespace corvane::bench {

namespace {

constexpr int LATE_ZOMBIES = 1000;
/// Half a minute of play: a fixed stretch, so that every run measures the same frames.
constexpr int FRAMES = 1800;
/// Two and a half seconds from one side to the other.
constexpr int PAN_FRAMES = 300;

struct LateNight : StagedGame {
    explicit LateNight(int zombieCount = LATE_ZOMBIES, glm::ivec2 windowSize = {}) : StagedGame(windowSize)
    {
        BuildEverything();
        Populate();
        BringNight(zombieCount);
    }
};

void MeasureRules(benchmark::State& state, StagedGame& staged, playtest::Autoplayer* player = nullptr)
{
    for (auto _ : state) {
        if (player)
            player->Act();
        staged.driver.Step();
    }
    state.counters["zombies"] = static_cast<double>(ZombieManager::Instance()->GetAllZombies().size());
    if (GameController::Instance()->IsGameOver)
        state.SkipWithError("the run ended, so these frames did nothing");
}

/// How the late night is seen.
struct Sight {
    WeatherType weather = WeatherType::Normal;
    /// Zero for 540 by 960.
    glm::ivec2 windowSize{};
    /// Back and forth along the widest way that the camera can go, as a finger would drag it.
    bool isPanning = false;
    /// Every frame afresh and every picture a whole quad, to show what keeping and trimming save.
    bool isPlain = false;
};

/// Where a camera that goes from one side of the land to the other and back in `frames` is after `frame` of them.
Vec2 Sweep(int frame, int frames)
{
    const float phase =
        std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(frame) / static_cast<float>(frames));
    const Vec2 reach = MapData::Get().gameView.Extents() - engine::Camera::Main()->View().Extents();
    return phase * glm::max(reach, 0.0f);
}

void DrawLateNight(benchmark::State& state, Sight sight)
{
    LateNight night(LATE_ZOMBIES, sight.windowSize);
    StagedGame::StartHeaviest(sight.weather);
    MovementController& movement = *MovementController::Instance();
    movement.SetCamZoom(movement.maxZoom);
    engine::Application& application = night.game.GetApplication();
    application.SetDrawsPlainly(sight.isPlain);
    night.driver.Wait(1);
    // A frame is finished while the next is drawn, so the one in hand as the timing starts is an ordinary one, as is
    // the one left when it ends.
    for (int warm = 0; warm < 3; ++warm)
        application.Draw();
    int frame = 0;
    int keptFrames = 0;
    // The rules are timed with the drawing, for the driver's thread finishes a frame while the rules of the next run,
    // as it does in the game; they take a hundredth of a frame.
    const double workBefore = WorkSeconds();
    for (auto _ : state) {
        if (sight.isPanning)
            movement.SetCamPosition(Sweep(++frame, PAN_FRAMES));
        night.driver.Step();
        application.Draw();
        keptFrames += application.KeptScenery() ? 1 : 0;
    }
    const double work = WorkSeconds() - workBefore;
    state.counters["batches"] = application.BatchCount();
    state.counters["kept"] = static_cast<double>(keptFrames) / static_cast<double>(state.iterations());
    state.counters["work_ms"] = work * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(DrawLateNight, clear, Sight{})->UseRealTime()->Iterations(150);
BENCHMARK_CAPTURE(DrawLateNight, rain, Sight{WeatherType::Raining})->UseRealTime()->Iterations(150);
BENCHMARK_CAPTURE(DrawLateNight, snow, Sight{WeatherType::Snowing})->UseRealTime()->Iterations(150);
BENCHMARK_CAPTURE(DrawLateNight, 1080x1920, Sight{.windowSize = {1080, 1920}})->UseRealTime()->Iterations(150);
BENCHMARK_CAPTURE(DrawLateNight, 1080x1920_panning, Sight{.windowSize = {1080, 1920}, .isPanning = true})
    ->UseRealTime()
    ->Iterations(150);
BENCHMARK_CAPTURE(DrawLateNight, clear_plainly, Sight{.isPlain = true})->UseRealTime()->Iterations(150);
BENCHMARK_CAPTURE(DrawLateNight, 1080x1920_plainly, Sight{.windowSize = {1080, 1920}, .isPlain = true})
    ->UseRealTime()
    ->Iterations(150);

void RulesOnDay20(benchmark::State& state)
{
    StagedGame staged;
    playtest::Autoplayer player;
    while (TimeController::Instance()->currentDay < 20 && !GameController::Instance()->IsGameOver) {
        player.Act();
        staged.driver.Step();
    }
    MeasureRules(state, staged, &player);
}
// One whole day and night, with its eight saves and the player's thinking.
BENCHMARK(RulesOnDay20)->UseRealTime()->Iterations(12 * FRAMES);

void RulesOfWorkingDay(benchmark::State& state)
{
    StagedGame staged;
    StagedGame::BuildEverything();
    StagedGame::Populate();
    staged.driver.Wait(20);
    MeasureRules(state, staged);
}
BENCHMARK(RulesOfWorkingDay)->UseRealTime()->Iterations(FRAMES);

void RulesOfLateNight(benchmark::State& state)
{
    LateNight night(static_cast<int>(state.range(0)));
    MeasureRules(state, night);
}
BENCHMARK(RulesOfLateNight)
    ->ArgName("zombies")
    ->Arg(LATE_ZOMBIES)
    ->Arg(4 * LATE_ZOMBIES)
    ->UseRealTime()
    ->Iterations(FRAMES);

void SaveLateNight(benchmark::State& state)
{
    LateNight night;
    for (auto _ : state) {
        // SQLite does not write again a page that has not changed.
        state.PauseTiming();
        night.driver.Step();
        state.ResumeTiming();
        GameDatabaseInterface::Instance()->SaveGame();
    }
}
BENCHMARK(SaveLateNight)->UseRealTime()->Iterations(60);

void BareCommit(benchmark::State& state)
{
    LateNight night;
    std::string body = GameDatabaseInterface::Instance()->CurrentBody();
    engine::Database database({night.folder.path / "bare.db", 1});
    for (auto _ : state) {
        std::rotate(body.begin(), body.begin() + 1, body.end());
        database.Put("", "", body);
    }
    state.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BareCommit)->UseRealTime()->Iterations(60);

/// The whole map at its top levels with the five people of a new game, copied until there are `citizenCount`. Copies
/// stand and work in the same places, as a crowd would.
std::string BigTown(int citizenCount)
{
    StagedGame town;
    StagedGame::BuildEverything();
    town.driver.Wait(20);
    nlohmann::json body = nlohmann::json::parse(GameDatabaseInterface::Instance()->CurrentBody());
    nlohmann::json& people = body["citizenManagerModel"];
    const nlohmann::json citizens = people["citizens"];
    const nlohmann::json healths = people["citizenHealths"];
    for (std::size_t i = citizens.size(); std::cmp_less(i, citizenCount); ++i) {
        people["citizens"].push_back(citizens[i % citizens.size()]);
        people["citizenHealths"].push_back(healths[i % healths.size()]);
    }
    return body.dump();
}

/// Entering the game with a stored town, from the main menu's choice to the end of the loading screen.
void LoadBigTown(benchmark::State& state)
{
    const std::string body = BigTown(static_cast<int>(state.range(0)));
    StagedGame staged;
    engine::Database(engine::Database::defaultConfiguration).Put(SaveFileModel::CLASS, "save1", body);
    for (auto _ : state)
        staged.driver.Start(1);
    state.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(LoadBigTown)->ArgName("citizens")->Arg(1000)->Arg(4000)->UseRealTime()->Iterations(5);

} // namespace

} // namespace corvane::bench
