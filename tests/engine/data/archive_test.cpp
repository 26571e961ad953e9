#include "engine/data/archive.h"
#include "engine/data/games_service.h"
#include "engine/data/preferences.h"
#include "support/stage_test.h"

namespace corvane::test {
namespace {

using namespace engine;

struct Sample {
    void Properties(Archive& archive)
    {
        archive("name", name);
        archive("hour", hour);
        archive.Require(hour < 24, "hour", "is too late");
        archive("shares", shares);
        archive("link", link);
    }
    bool operator==(const Sample&) const = default;

    std::string name;
    int hour = 7;
    std::vector<float> shares;
    std::optional<int> link;
};

TEST(Archive, ReadsBackExactlyWhatItWrote)
{
    Sample sample{"\"Вран\" {0} \\ %s\n", 23, {0.1f, -1 / 3.0f, 1e-20f}, 0};
    EXPECT_EQ(FromJson<Sample>(ToJson(sample), "sample"), sample);
    EXPECT_EQ(FromJson<Sample>(R"({"unknown": 1})", "sample"), Sample());
}

TEST(Archive, NamesTheDocumentTheFieldAndTheProblem)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "a", "hour": 31})", "sample.json: hour is too late"},
        {R"({"name": "a", "hour": 1.5})", "sample.json: hour must be a whole number"},
        {R"({"name": "a", "hour": -99999999999})", "sample.json: hour is too large"},
        {R"({"name": "a"})", "sample.json: hour is missing"},
        {R"({"name": "a", "hour": 1, "shares": [1, "x"]})", "sample.json: shares[1] must be a number"},
        {R"({"name": "a", )", "sample.json: is not valid JSON"},
        {"[]", "sample.json: must be an object"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([text = text] { FromJson<Sample>(text, "sample.json", Archive::Kind::Data); },
                    testing::ThrowsMessage<FileError>(testing::StartsWith(message)));
}

using PlayerFiles = StageTest;

TEST_F(PlayerFiles, AreKeptAcrossStarts)
{
    Preferences::SetFloat("VOLUME", 0.25f);
    Preferences::Save();
    GamesService::ReportProgress("far", 5, 10);
    GamesService::ReportProgress("far", 2, 10);
    GamesService::ReportProgress("near", 10, 10);
    GamesService::SubmitScore("days", 9);
    GamesService::SubmitScore("days", 4);
    GamesService::Flush();

    Preferences::Open(dataFolder.path / "preferences.json");
    GamesService::Open(dataFolder.path / "games-service.json");

    EXPECT_EQ(Preferences::GetFloat("VOLUME", 1), 0.25f);
    EXPECT_EQ(GamesService::Progress("far"), 0.5f);
    EXPECT_TRUE(GamesService::IsUnlocked("near"));
    EXPECT_EQ(GamesService::BestScore("days"), 9);
}

TEST_F(PlayerFiles, AreSetAsideWhenDamagedAndEveryCopyIsKept)
{
    const auto file = dataFolder.path / "damaged.json";
    for (const auto open : {&Preferences::Open, &GamesService::Open}) {
        for (const char* copy : {".damaged", ".damaged-2", ".damaged-3"}) {
            ReplaceFile(file, copy);
            EXPECT_FALSE(open(file));
            EXPECT_EQ(TakeLogged("set aside"), 1);
            EXPECT_EQ(ReadFile(file.string() + copy), copy);
            EXPECT_FALSE(exists(file));
        }
        EXPECT_TRUE(open(file)) << "a missing file is no damage";
        for (const char* copy : {".damaged", ".damaged-2", ".damaged-3"})
            std::filesystem::remove(file.string() + copy);
    }
    EXPECT_EQ(Preferences::GetFloat("VOLUME", 1), 1);
}

} // namespace
} // namespace corvane::test
