#pragma once

#include "driver.h"
#include "scenes/game.h"
#include "world/weather/weather_event.h"

namespace corvane::bench {

/// A new game with its whole interface in a temporary folder, and short cuts to the situations that are measured.
struct StagedGame {
    explicit StagedGame(glm::ivec2 windowSize = {});

    /// Clears every heap, raises every wall and builds on every plot, all at the top level.
    static void BuildEverything();
    /// Trains people until there are 150, with snipers and knife fighters among them.
    static void Populate();
    /// Lets night fall, and sets so many zombies against the walls. Neither they nor the walls will fall meanwhile.
    void BringNight(int zombieCount);
    static void StartHeaviest(WeatherType weather);

    engine::TemporaryFolder folder;
    Game game;
    playtest::Driver driver;
};

} // namespace corvane::bench
