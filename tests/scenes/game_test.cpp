/*
 * Starts whole headless games on a temporary folder whose settings or achievements files have been
 * spoilt beforehand. Told reads the notices on the stage, which shows whether the start reported a
 * reset. The tests then look at the files left beside the originals, so each spoilt file has to be
 * written before its Game is constructed.
 */
#include "core/text/localisation_manager.h"
#include "engine/data/games_service.h"
#include "engine/system/files.h"
#include "engine/ui/label.h"
#include "game_ui/notifications/notification.h"
#include "scenes/game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using engine::ReadFile;
using engine::ReplaceFile;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// What the main menu tells the player as the game starts.
std::vector<std::string> Told(Game& game)
{
    std::vector<std::string> texts;
    game.GetApplication().GetStage().Scene().ForEach<Notification>([&](Notification& notice) {
        notice.ForEach<engine::Label>([&](const engine::Label& label) { texts.push_back(label.GetText()); });
    });
    return texts;
}

TEST(Game, KeepsEveryDamagedSettingsFileAndTellsOnceOfTheReset)
{
    const engine::TemporaryFolder folder;
    const auto settings = folder.path / "preferences.json";
    const auto standings = folder.path / "games-service.json";
    // Each game ends with its pass, so the next damage is written while no game is running.
    for (const char* damage : {"{\"MASTER_VOLUME\": 0.", "[1, 2"}) {
        ReplaceFile(settings, damage);
        ReplaceFile(standings, damage);
        Game game({.dataFolder = folder.path, .headless = true, .seed = 1});
        EXPECT_THAT(Told(game), UnorderedElementsAre(Text("settings.reset"), Text("achievements.reset")));
    }
    // The second copy gets a number and leaves the first as it was.
    for (const auto& file : {settings, standings}) {
        EXPECT_EQ(ReadFile(file.string() + ".damaged"), "{\"MASTER_VOLUME\": 0.");
        EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), "[1, 2");
    }
    Game game({.dataFolder = folder.path, .headless = true, .seed = 1});
    EXPECT_THAT(Told(game), IsEmpty()) << "the fresh files are whole";
}

TEST(Game, SaysSoWhenTheAchievementsHoldAKeyThatItDoesNotWrite)
{
    const engine::TemporaryFolder folder;
    const auto standings = folder.path / "games-service.json";
    const char* const kept = R"({"achievements": {"first_blood": 1}, "leaderboards": {"days_survived": 12}})";
    // Both are well-formed JSON with one misspelt key, first at the top level and then inside the
    // achievements.
    for (const char* damage : {R"({"achievements": {"first_blood": 1}, "leaderboardz": {"days_survived": 12}})",
                               R"({"achievements": {"first_blod": 1}, "leaderboards": {"days_survived": 12}})"}) {
        ReplaceFile(standings, damage);
        Game game({.dataFolder = folder.path, .headless = true, .seed = 1});
        EXPECT_THAT(Told(game), UnorderedElementsAre(Text("achievements.reset"))) << damage;
        EXPECT_EQ(ReadFile(standings.string() + ".damaged"), damage);
        // Otherwise the copy from the next pass would be named ".damaged-2" and the check above
        // would read the old one.
        std::filesystem::remove(standings.string() + ".damaged");
    }
    // The same data with both keys spelt right loads without a notice and keeps its achievement.
    ReplaceFile(standings, kept);
    Game game({.dataFolder = folder.path, .headless = true, .seed = 1});
    EXPECT_THAT(Told(game), IsEmpty());
    EXPECT_TRUE(engine::GamesService::IsUnlocked("first_blood"));
}

} // namespace
} // namespace corvane::test
