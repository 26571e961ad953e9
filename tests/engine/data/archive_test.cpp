/*
 * Covers the JSON archive and the two player files, preferences and games service. A type
 * describes itself once in Properties, and the same method serves for writing and for reading,
 * where a fault throws a FileError that names the document and the field. The kind of reading
 * decides how strict it is: by default missing and unknown fields pass, while data and strict
 * records refuse missing ones. The player files do not throw: a damaged one is set aside under
 * another name, Open returns false and play goes on with nothing loaded.
 */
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
        // Has to follow the line that reads the hour, or it would check the value from before. As
        // it stops the reading, the fields below it are then not looked at.
        archive.Require(hour < 24, "hour", "is too late");
        archive("shares", shares);
        archive("link", link);
    }
    // Compares every field, floats exactly, so a round trip may not round anything.
    bool operator==(const Sample&) const = default;

    std::string name;
    int hour = 7;
    std::vector<float> shares;
    // Empty is written as null, which is not the same as 0.
    std::optional<int> link;
};

TEST(Archive, ReadsBackExactlyWhatItWrote)
{
    // Quotes, Cyrillic, braces, a backslash, a percent sign and a line break would each upset
    // careless escaping or formatting. 23 is the latest hour allowed, and a link of 0 must not
    // come back as empty.
    Sample sample{"\"Вран\" {0} \\ %s\n", 23, {0.1f, -1 / 3.0f, 1e-20f}, 0};
    EXPECT_EQ(FromJson<Sample>(ToJson(sample), "sample"), sample);
    // The unknown key is passed over and the missing fields keep their defaults, such as the hour
    // of 7.
    EXPECT_EQ(FromJson<Sample>(R"({"unknown": 1})", "sample"), Sample());
}

TEST(Archive, NamesTheDocumentTheFieldAndTheProblem)
{
    // The first fault met in the order of Properties is the one named: the texts with a bad hour
    // also lack shares and link, yet the hour is reported. Too large also covers numbers far below
    // zero.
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

struct Holder {
    void Properties(Archive& archive)
    {
        archive("sample", sample);
        // The last argument is the most entries allowed, so three are refused.
        archive.List("samples", samples, 2);
    }

    Sample sample;
    std::vector<Sample> samples;
};

TEST(Archive, AStrictRecordHoldsExactlyWhatWasWritten)
{
    const std::string whole = R"({"name":"a","hour":1,"shares":[],"link":null})";
    const auto holder = [&](const std::string& sample, const std::string& samples = "[]") {
        // Doubled braces stand for single ones in the format string.
        return fmt::format(R"({{"sample":{},"samples":{}}})", sample, samples);
    };
    EXPECT_EQ(FromJson<Holder>(holder(whole), "save", Archive::Kind::StrictRecord).sample.hour, 1);

    struct Case {
        std::string text;
        const char* message;
        /// As a record of an older version.
        bool isRead;
    };
    // The first five are faults of shape, as a change of version may cause, and the default kind
    // reads past them. A value of the wrong type and a list that is too long are refused by both
    // kinds.
    const Case cases[] = {
        {holder(R"({"name":"a","shares":[],"link":null})"), "save: sample.hour is missing", true},
        {holder(R"({"name":"a","hour":1,"shares":[],"link":null,"minute":3})"),
         "save: sample.minute is not a property of this record", true},
        {holder(R"({"name":null,"hour":1,"shares":[],"link":null})"), "save: sample.name must be a text", true},
        {holder("null"), "save: sample must be an object", true},
        {R"({"samples":[]})", "save: sample is missing", true},
        {holder(R"({"name":"a","hour":true,"shares":[],"link":null})"), "save: sample.hour must be a whole number",
         false},
        {holder(whole, fmt::format("[{0},{0},{0}]", whole)), "save: samples has more than 2 entries", false},
    };
    for (const auto& [text, message, isRead] : cases) {
        EXPECT_THAT([text = text] { FromJson<Holder>(text, "save", Archive::Kind::StrictRecord); },
                    testing::ThrowsMessage<FileError>(testing::StrEq(message)));
        // The same text again in the default kind: whichever branch is reached checks isRead, so
        // each case is tested both ways.
        try {
            FromJson<Holder>(text, "save");
            EXPECT_TRUE(isRead) << text;
        } catch (const FileError&) {
            EXPECT_FALSE(isRead) << text;
        }
    }
}

// Written, both fields are kept within their bounds. Read, Within refuses a value on either side,
// while WithinTuned refuses one below and lowers one above.
struct Reading {
    void Properties(Archive& archive)
    {
        archive.Within("hour", hour, 0, 23, "is no hour");
        archive.WithinTuned("health", health, 0, 1200, "is no health");
    }

    int hour = 0;
    int health = 0;
};

using Bounds = StageTest;

TEST_F(Bounds, WritingKeepsAValueWithinWhatReadingAllowsAndSaysSoOnce)
{
    // The counter runs on from test to test, so just the difference counts: two saves of two
    // fields make 4.
    const int keptBefore = Archive::ValuesKept();
    Reading strayed{.hour = 24, .health = -3};
    for (int save = 0; save < 2; ++save) {
        // A copy for each save, so that the strayed values are surely the same for the second
        // round and for the last check.
        Reading copy = strayed;
        EXPECT_EQ(ToJson(copy), R"({"hour":23,"health":0})");
    }
    EXPECT_EQ(Archive::ValuesKept() - keptBefore, 4);
    // The second save adds to the counter but not to the log.
    EXPECT_EQ(TakeLogged("hour is no hour (24), so 23 is written"), 1);
    EXPECT_EQ(TakeLogged("health is no health (-3), so 0 is written"), 1);
    // A damaged file made on purpose keeps what it was given.
    EXPECT_EQ(ToJsonAsItStands(strayed), R"({"hour":24,"health":-3})");
}

TEST_F(Bounds, ReadingRefusesAValueBeyondItsBoundsButLowersOneOfTheTuning)
{
    // The same 24 that writing would lower to 23 is refused here.
    EXPECT_THROW(FromJson<Reading>(R"({"hour":24,"health":5})", "slot"), FileError);
    EXPECT_THROW(FromJson<Reading>(R"({"hour":3,"health":-1})", "slot"), FileError);
    // Written by a build whose walls were stronger.
    EXPECT_EQ(FromJson<Reading>(R"({"hour":3,"health":1500})", "slot").health, 1200);
}

TEST(Archive, AListBeyondItsBoundIsRefusedBeforeTheRestIsRead)
{
    // The bound is looked up by the name of the list: 3 for people, 2 for any other.
    const auto most = [](std::string_view list) -> std::size_t { return list == "people" ? 3 : 2; };
    // Four entries and no closing brace: the message must be about the fourth entry, not about the
    // missing end.
    std::string crowd = R"({"people":[{"pets":[1,2]},{},{},{}])";
    // Cut short: a whole reading would stop at the end, but the list is refused long before it.
    EXPECT_THAT([&] { Archive::RequireListsWithin(crowd, "slot", most); },
                testing::ThrowsMessage<FileError>(testing::StrEq("slot: people has more than 3 entries")));
    // One person is well within bounds, but the list inside is held to its own.
    EXPECT_THAT([&] { Archive::RequireListsWithin(R"({"people":[{"pets":[1,2,3]}]})", "slot", most); },
                testing::ThrowsMessage<FileError>(testing::StrEq("slot: pets has more than 2 entries")));
    EXPECT_NO_THROW(Archive::RequireListsWithin(R"({"people":[{"pets":[1,2]},[1,2]],"pets":[]})", "slot", most));
    // What is no JSON at all is for the reading to name.
    EXPECT_NO_THROW(Archive::RequireListsWithin("{broken", "slot", most));
}

using PlayerFiles = StageTest;

TEST_F(PlayerFiles, AreKeptAcrossStarts)
{
    GamesService::Open(dataFolder.path / "games-service.json");
    Preferences::SetFloat("VOLUME", 0.25f);
    Preferences::Save();
    GamesService::ReportProgress("far", 5, 10);
    // Progress and scores only rise: 2 of 10 after 5 of 10 leaves 0.5, and 4 days after 9 leave 9.
    // Ten of ten unlocks.
    GamesService::ReportProgress("far", 2, 10);
    GamesService::ReportProgress("near", 10, 10);
    GamesService::SubmitScore("days", 9);
    GamesService::SubmitScore("days", 4);
    GamesService::Flush();

    Preferences::Open(dataFolder.path / "preferences.json");
    GamesService::Open(dataFolder.path / "games-service.json");

    // The fallback of 1 differs from what was saved, so 0.25 must come from the file.
    EXPECT_EQ(Preferences::GetFloat("VOLUME", 1), 0.25f);
    EXPECT_EQ(GamesService::Progress("far"), 0.5f);
    EXPECT_TRUE(GamesService::IsUnlocked("near"));
    EXPECT_EQ(GamesService::BestScore("days"), 9);
}

TEST_F(PlayerFiles, AreSetAsideWhenDamagedAndEveryCopyIsKept)
{
    const auto file = dataFolder.path / "damaged.json";
    using Open = bool (*)(const std::filesystem::path&);
    // The lambda brings GamesService::Open, which can take a second argument, to the same pointer
    // type as the other.
    for (const Open open :
         {Open(&Preferences::Open), Open([](const std::filesystem::path& file) { return GamesService::Open(file); })}) {
        for (const char* copy : {".damaged", ".damaged-2", ".damaged-3"}) {
            // The name of the expected copy is the content as well. It is not valid JSON, and it
            // shows that no earlier copy was overwritten.
            ReplaceFile(file, copy);
            EXPECT_FALSE(open(file));
            EXPECT_EQ(TakeLogged("set aside"), 1);
            EXPECT_EQ(ReadFile(file.string() + copy), copy);
            EXPECT_FALSE(exists(file));
        }
        EXPECT_TRUE(open(file)) << "a missing file is no damage";
        // Cleared, so that the second service starts again at the first name.
        for (const char* copy : {".damaged", ".damaged-2", ".damaged-3"})
            std::filesystem::remove(file.string() + copy);
    }
    EXPECT_EQ(Preferences::GetFloat("VOLUME", 1), 1);
}

TEST_F(PlayerFiles, AchievementsWithAnUnknownOrDamagedKeyAreSetAside)
{
    static constexpr std::array<std::string_view, 2> KNOWN_ACHIEVEMENTS = {"far", "near"};
    static constexpr std::array<std::string_view, 1> KNOWN_LEADERBOARDS = {"days"};
    ReplaceFile(dataFolder.path / "games-service.json",
                R"({"achievements": {"far": 0.5}, "leaderboards": {"days": 9}})");
    EXPECT_TRUE(GamesService::Open(dataFolder.path / "games-service.json", {KNOWN_ACHIEVEMENTS, KNOWN_LEADERBOARDS}));
    EXPECT_EQ(GamesService::Progress("far"), 0.5f);

    // What the game would then refuse, it does not write.
    const auto file = dataFolder.path / "games-service.json";
    // Each is one letter away from a known key. Had either reached the file, the Open below would
    // refuse it, as it does the last two texts in the list.
    GamesService::Unlock("fur");
    GamesService::SubmitScore("dayz", 3);
    EXPECT_EQ(TakeLogged("that the game knows, so it is not kept"), 2);
    GamesService::Unlock("near");
    EXPECT_TRUE(GamesService::Open(file, {KNOWN_ACHIEVEMENTS, KNOWN_LEADERBOARDS}));

    // In turn a misspelt section, a missing one, a text for a number, progress above 1, progress
    // of 0, a negative score, an empty key and an unknown key in each section.
    for (const char* damage : {
             R"({"achievements": {"far": 0.5}, "leaderboardz": {"days": 9}})",
             R"({"achievements": {"far": 0.5}})",
             R"({"achievements": {"far": "half"}, "leaderboards": {}})",
             R"({"achievements": {"far": 1.5}, "leaderboards": {}})",
             R"({"achievements": {"far": 0}, "leaderboards": {}})",
             R"({"achievements": {}, "leaderboards": {"days": -9}})",
             R"({"achievements": {"": 1}, "leaderboards": {}})",
             R"({"achievements": {"fur": 1}, "leaderboards": {}})",
             R"({"achievements": {}, "leaderboards": {"dayz": 9}})",
         }) {
        ReplaceFile(file, damage);
        EXPECT_FALSE(GamesService::Open(file, {KNOWN_ACHIEVEMENTS, KNOWN_LEADERBOARDS})) << damage;
        EXPECT_EQ(TakeLogged("set aside"), 1);
        EXPECT_EQ(ReadFile(file.string() + ".damaged"), damage);
        // Nothing is kept of a damaged file, not even the valid 0.5 in the first text.
        EXPECT_EQ(GamesService::Progress("far"), 0);
        // Removed, or the next copy would be named .damaged-2.
        std::filesystem::remove(file.string() + ".damaged");
    }
}

} // namespace
} // namespace corvane::test
