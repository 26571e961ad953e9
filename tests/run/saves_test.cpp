/*
 * Runs the save system against a real database file and checks what is on disk after play, damage,
 * migration or a failed write. The tests play through the shared settlement fixture, then look at
 * the file through a database of their own, so that they judge what was stored and not what the
 * game still holds in memory. To set up older or damaged files they leave the running scene,
 * replace the file and start again through the menu or the game. Refusals are checked twice over:
 * by the words of the error or log, and by the stored bytes staying as they were.
 */
#include "core/achievements/achievements.h"
#include "core/flow/game_start_info.h"
#include "core/flow/scene_controller.h"
#include "core/text/localisation_manager.h"
#include "defence/walls/wall.h"
#include "engine/data/archive.h"
#include "run/saves/game_database_interface.h"
#include "run/saves/menu_database_interface.h"
#include "settlement/stores/workshop.h"
#include "support/settlement_test.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace corvane::test {
namespace {

using engine::Database;
using engine::FileError;
using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// A pool of one zombie, wandering at the middle of the world.
ZombieGroupModel Pool(ZombieModel zombie)
{
    return {.zombies = {zombie}, .areaWidth = 0.5f, .areaHeight = 0.5f};
}

/// A rain that began in the hour of the slot, with a key for each of its hours and its start.
WeatherEventModel Rain(const SaveFileModel& slot, std::vector<float> severities, float lastKeyTime = 3)
{
    // The severities pair by position with the four key times, so callers pass four of them. With
    // the default, the last key falls on hour 3, the end of the event; a lastKeyTime of 4 puts it
    // outside and makes the event invalid.
    WeatherEventModel rain;
    rain.WeatherType = static_cast<int>(WeatherType::Raining);
    rain.StartDay = slot.timeModel.day;
    rain.StartHour = slot.timeModel.hour;
    rain.HourLength = 3;
    rain.KeyframeValues = std::move(severities);
    rain.KeyframeTimes = {0, 1, 2, lastKeyTime};
    return rain;
}

struct Saves : SettlementTest {
    // Opens the file anew at each call. Opening is itself under test: it migrates an older file
    // and throws Database::Error for one it refuses.
    static Database Open() { return Database(Database::defaultConfiguration); }
    static std::optional<SaveFileModel> Stored(const std::string& key = "save1")
    {
        // The result is empty when the file has no slot of that key, which the tests use to show
        // that nothing was written.
        Database database = Open();
        return SaveFileModel::Find(database, key);
    }

    /// Leaves the game, and replaces its file with one of `version` that holds these slots.
    void WriteFile(int version, const std::map<std::string, std::string>& slots)
    {
        // The running scene is swapped for an empty one before the file goes, so that the game
        // that was playing does not act on the replacement.
        stage.LoadScene("none", [](Node&) {});
        remove(file);
        // The version given here becomes the format number of the new file. Bodies go in as plain
        // text without a check, which lets tests store broken JSON or a body that does not fit the
        // number.
        Database database({file, version});
        for (const auto& [key, body] : slots)
            database.Put(SaveFileModel::CLASS, key, body);
    }

    /// The slot as a game of that format wrote it, without what later formats brought.
    static std::string WrittenAt(int version, SaveFileModel slot)
    {
        // Drops each property that came after the given version. For 54 all three rows go, for 57
        // the rows of 58 and 60, for 59 only that of 60, and for 60 nothing.
        json body = json::parse(engine::ToJsonAsItStands(slot));
        for (const auto& [since, properties] : std::map<int, std::vector<std::string>>{
                 {55, {"worldName", "saveFileInitialVersion", "saveFileInitialBuild", "saveFileInitialPlatform"}},
                 {58, {"environmentModel"}},
                 {60, {"skillSystemManagerModel"}}})
            for (const std::string& property : properties)
                if (version < since)
                    body.erase(property);
        return body.dump();
    }

    /// A start of the game on the same folder, as far as the main menu.
    void Restart()
    {
        stage.LoadScene("none", [](Node&) {});
        // Configure is what makes this a start and not just a visit to the menu: loading the menu
        // scene alone does not renew the start copy. If the file is refused, Database::Error
        // leaves this function.
        MenuDatabaseInterface::Configure(file);
        stage.LoadScene("menu", [](Node& root) { root.Add<MenuDatabaseInterface>(); });
    }

    const std::filesystem::path file = Database::defaultConfiguration.file;
    const std::filesystem::path startCopy = MenuDatabaseInterface::StartCopy(file);
    const std::filesystem::path migrationCopy = MenuDatabaseInterface::MigrationCopy(file);
};

TEST_F(Saves, ANewGameIsSetUpAndWrittenAtOnce)
{
    // The test has not saved anything itself, so a slot found here was written while the fixture
    // entered the game. Without one, value() throws and the test fails.
    const SaveFileModel slot = Stored().value();
    EXPECT_EQ(slot.worldName, "Rookhollow");
    // The list has four entries while the population is five, so neither number can stand in for
    // the other.
    EXPECT_EQ(slot.citizenManagerModel.citizens.size(), 4);
    EXPECT_EQ(slot.citizenManagerModel.GetPopulationCount(), 5);
    EXPECT_EQ(slot.saveFileDateTimeCreated >> 62, 1);
    EXPECT_LT(abs(slot.CreationTime().value() - std::chrono::system_clock::now()), std::chrono::hours(1));
    EXPECT_EQ(Inventory().GetResourceStock(), (ResourceStruct{.meat = 6, .wood = 90, .scrap = 12}));

    // The plot chosen in the tutorial of slot 2 is still remembered when the tutorial of slot 3 is skipped.
    for (const auto& [number, completedTutorial] : {std::pair{2, true}, std::pair{3, false}}) {
        // Looked at with one slot in the file and then with two. The achievement may only come
        // with the third, which the check after the loop sees.
        EXPECT_FALSE(Achievements::s_sharingIsCaring.IsUnlocked());
        GameStartInfo::SAVE_NUM = number;
        if (completedTutorial) {
            GameStartInfo::WORKSHOP_PLOT_INDEX = number;
            // Set for slot 2 alone. The plot index stays 2 afterwards, so entering the game has to
            // use up this flag; if it lasted, slot 3 would also get a workshop on plot 2.
            GameStartInfo::JUST_COMPLETED_TUTORIAL = true;
        }
        EnterGame();
        EXPECT_EQ(Buildings().workshop ? Buildings().workshop->GetPlotReplacedIndex() : -1, completedTutorial ? 2 : -1);
        // The workshop takes 50 wood: 90 - 50 = 40 in slot 2, while slot 3 keeps the full 90.
        EXPECT_EQ(Inventory().GetResourceStock().wood, completedTutorial ? 40 : 90) << "the wood for a workshop";
    }
    EXPECT_TRUE(Achievements::s_sharingIsCaring.IsUnlocked());
}

TEST_F(Saves, EveryThirdHourIsWrittenWithAllThatItDid)
{
    Clock().SetDateTime(5, 19, 14, false);
    RunToHour(20);
    // Hour 20 is no multiple of three, so the file still holds the slot from the start of the
    // game, at hour 10. Hour 21 is the next one that saves.
    EXPECT_EQ(Stored()->timeModel.hour, 10);
    RunToHour(21);
    EXPECT_EQ(Stored()->timeModel.hour, 21);
    // The horde is part of what hour 21 brings about. Finding its spawner in the slot shows that
    // the save comes after the other work of that hour, not before it.
    EXPECT_TRUE(Stored()->zombieManagerModel.currentHordeSpawner);
}

TEST_F(Saves, LosingFocusSavesWithoutAWord)
{
    // Entering the game may have left notifications of its own, which would spoil the check for an
    // empty list.
    notifications.clear();
    RunFor(2);
    stage.SetFocus(false);
    // The two seconds played tell this save from the one made on entering, which stored 0. The
    // tolerance allows for time added up frame by frame.
    EXPECT_NEAR(Stored()->timeModel.timePassedThisHour, 2, 0.01);
    EXPECT_THAT(notifications, testing::IsEmpty());
}

TEST_F(Saves, AFailedSaveIsToldAndLeavesTheLastOneWhole)
{
    RunFor(2);
    notifications.clear();
    // Write runs its callback inside a write transaction of a second connection. SQLite admits one
    // writer at a time, so the game's own save fails as long as the callback runs, and can work
    // again once it has returned.
    Open().Write([] { GameDatabaseInterface::Instance()->SaveGame(); });
    EXPECT_EQ(TakeLogged("could not be saved"), 1);
    // Still 0 and not 2: the failed save left nothing of itself in the slot.
    EXPECT_EQ(Stored()->timeModel.timePassedThisHour, 0);

    GameDatabaseInterface::Instance()->SaveGame();
    // The first text belongs to the failed save and the second to the one that worked, in that
    // order.
    EXPECT_THAT(notifications, ElementsAre(Text("save.failed"), Text("0068")));
}

TEST_F(Saves, AFailedSaveStopsTheWayToTheMenuOnce)
{
    Controller().PauseGame(false);
    // The first try keeps the player in the game, so that the failure can be read. The second
    // leaves although saving fails again, or a full disk would hold the player there for good.
    // Each try attempts the save and logs its failure once.
    for (const bool leaves : {false, true}) {
        Open().Write([] { Controller().ReturnToMenu(); });
        EXPECT_EQ(TakeLogged("could not be saved"), 1);
        EXPECT_EQ(SceneController::Instance()->IsChangingScene(), leaves);
        EXPECT_FALSE(Controller().IsGamePaused) << "a notification only appears while time runs";
    }
    EXPECT_TRUE(GameDatabaseInterface::WasPlayLost()) << "the game will end with a failure, even from the menu";
}

TEST_F(Saves, NothingWritesARestartedSlotBack)
{
    Controller().RestartGame();
    // Losing focus and going back to the menu both save in a normal run. After a restart has
    // removed the slot, either would bring the old run back.
    stage.SetFocus(false);
    Controller().ReturnToMenu();
    EXPECT_FALSE(Stored());
}

TEST_F(Saves, AProcessKilledWhileSavingLeavesOneWholeSave)
{
    int mostSaves = 0;
    for (int round = 0; round < 12; ++round) {
        // The pipe carries no data. It only tells the parent, by its closing, that the child has
        // finished a first save.
        std::array<int, 2> ready{};
        ASSERT_EQ(pipe(ready.data()), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            EnterGame();
            // One number in two records of the slot and in the best values, so that a mixture would show.
            for (bool isFirst = true;; isFirst = false) {
                // The count goes up by one before each save and is stored as current value, best
                // value and difficulty. A slot pieced together from two saves would therefore show
                // numbers that differ.
                StatsManager::Instance()->KnifeHits.IncrementCurrentValue();
                Controller().SetDifficultyValue(StatsManager::Instance()->KnifeHits.currentValue);
                GameDatabaseInterface::Instance()->SaveGame();
                // Closed after the first save only. The loop itself has no end; the child leaves
                // it by being killed.
                if (isFirst)
                    close(ready[1]);
            }
        }
        // The parent must give up its own copy of the write end, or the read below would never see
        // the end of the pipe and would wait forever.
        close(ready[1]);
        char nothing = 0;
        // A result of 0 means end of file: the child has closed its end. Should the child die
        // before that, the system closes it, so the parent does not hang.
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // A wait of up to 20 milliseconds lets the kill fall at a different point of the save loop
        // in each round.
        std::this_thread::sleep_for(std::chrono::microseconds(CosmeticRandom().Range(0, 20'000)));
        kill(saver, SIGKILL);
        // Waits until the child is really gone, since its locks on the file last as long as it
        // does.
        waitpid(saver, nullptr, 0);

        EnterGame();
        const Stat& hits = StatsManager::Instance()->KnifeHits;
        // std::exchange hands back the previous count while storing the new one. Each child goes
        // on from the last stored count and saves at least once, so the number has to rise from
        // round to round; an equal one would mean that a finished save was lost.
        EXPECT_GT(hits.currentValue, std::exchange(mostSaves, hits.currentValue));
        EXPECT_EQ(hits.currentValue, hits.bestValue);
        EXPECT_EQ(hits.currentValue, Controller().Difficulty);
    }
}

TEST_F(Saves, OlderFilesAreMigratedStepByStep)
{
    // These 12 kills come back as the 12 skill points expected of slots older than format 60.
    StatsManager::Instance()->ZombiesKilled.AddToCurrentValue(12);
    SaveFileModel old = Saved();
    // One strike is noted so that a missing environmentModel shows: slots from before format 58
    // come back with 0, later ones keep the 1.
    old.environmentModel.LightningStrikeBuildingCount = 1;
    old.timeModel.timePassedThisHour = 30;
    const std::string damaged = "{\"worldName\": ";
    // An older version wrote fewer properties, and some that this one no longer knows.
    const auto olderBody = [&](int version) {
        json older = json::parse(WrittenAt(version, old));
        older["timeModel"].erase("timePassedThisHour");
        older["citizenManagerModel"]["citizens"][0]["formerProperty"] = 1;
        return older.dump();
    };

    struct Case {
        int version;
        std::string name, build;
        int difficulty, strikes, skillPoints;
    };
    // A step runs only if the file is older than it. Format 60 already carries its skill points,
    // here 0, so it gets none for its kills; 54 and 0 pass through the whole chain and alone get
    // the made-up name and build and difficulty 10.
    for (const Case& each : {Case{0, Text("0330", 3), "12046", 10, 0, 12},
                             Case{54, Text("0330", 3), "12046", 10, 0, 12}, Case{57, "Rookhollow", "13005", 5, 0, 12},
                             Case{59, "Rookhollow", "13005", 5, 1, 12}, Case{60, "Rookhollow", "13005", 5, 1, 0}}) {
        SCOPED_TRACE(each.version);
        // The damaged slot sits beside a good one. It must neither stop the migration of save3 nor
        // be altered or dropped itself.
        WriteFile(each.version, {{"save2", damaged}, {"save3", olderBody(each.version)}});
        // Each look opens the file anew, which must not migrate it again.
        EXPECT_FALSE(Stored("save1"));
        const SaveFileModel slot = Stored("save3").value();
        // The body was written without this property, although the slot had 30, so 0 is the
        // default for what an older file leaves out.
        EXPECT_EQ(slot.timeModel.timePassedThisHour, 0);
        EXPECT_EQ(Open().Find(SaveFileModel::CLASS, "save2"), damaged);
        EXPECT_EQ(slot.worldName, each.name);
        EXPECT_EQ(slot.saveFileInitialBuild, each.build);
        EXPECT_EQ(slot.gameControllerModel.difficulty, each.difficulty);
        EXPECT_EQ(slot.environmentModel.LightningStrikeBuildingCount, each.strikes);
        EXPECT_EQ(slot.skillSystemManagerModel.skillPoints, each.skillPoints);
    }
}

TEST_F(Saves, ACopyIsKeptOnceAStartAndBeforeEachMigration)
{
    SaveFileModel old = Saved();
    WriteFile(54, {{"save1", WrittenAt(54, old)}});
    Restart();
    // Each copy is opened at the format it holds: the migration copy at 54 with the body as it
    // was, the start copy at 61 with the body as migrated.
    EXPECT_EQ(Database({migrationCopy, 54}).Find(SaveFileModel::CLASS, "save1"), WrittenAt(54, old));
    EXPECT_EQ(Database({startCopy, 61}).Find(SaveFileModel::CLASS, "save1"),
              Open().Find(SaveFileModel::CLASS, "save1"));

    // Neither a later visit of the menu nor a later start replaces the copy from before the migration.
    GameStartInfo::SAVE_NUM = 2;
    EnterGame();
    // Loaded without Configure, this is a return to the menu within the same start, so the start
    // copy must still lack save2. The Restart further down then brings it in.
    stage.LoadScene("menu", [](Node& root) { root.Add<MenuDatabaseInterface>(); });
    EXPECT_FALSE(Database({startCopy, 61}).Find(SaveFileModel::CLASS, "save2"));
    Restart();
    EXPECT_TRUE(Database({startCopy, 61}).Find(SaveFileModel::CLASS, "save2"));
    EXPECT_EQ(Database({migrationCopy, 54}).Find(SaveFileModel::CLASS, "save1"), WrittenAt(54, old));

    // Nor does a file that is refused, or one with a slot that cannot be read.
    const std::string keptBeforeMigration = engine::ReadFile(migrationCopy);
    const std::string keptStart = engine::ReadFile(startCopy);
    // The body has properties that came after format 57, so the number and the content contradict
    // each other and the start is refused.
    WriteFile(57, {{"save1", engine::ToJsonAsItStands(old)}});
    EXPECT_THROW(Restart(), Database::Error);
    // Here the start goes through, since one unreadable slot does not condemn the file, but such a
    // file must not replace a better copy.
    WriteFile(61, {{"save1", engine::ToJsonAsItStands(old)}, {"save2", "{"}});
    Restart();
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole database files.
    EXPECT_TRUE(engine::ReadFile(migrationCopy) == keptBeforeMigration);
    EXPECT_TRUE(engine::ReadFile(startCopy) == keptStart);
    EXPECT_FALSE(std::filesystem::exists(migrationCopy.string() + ".new"));
}

TEST_F(Saves, TheStartCopyOutlastsEverySlotThatTheFileLoses)
{
    for (const int slot : {1, 2}) {
        GameStartInfo::SAVE_NUM = slot;
        EnterGame();
    }
    Restart();
    const std::string whole = engine::ReadFile(startCopy);
    const auto copyHoldsBoth = [&] {
        Database copy({startCopy, 61});
        // Both slots must be found and readable. The copy is opened anew at each call, because
        // restarts may have replaced it in between.
        return SaveFileModel::Find(copy, "save1") && SaveFileModel::Find(copy, "save2");
    };
    ASSERT_TRUE(copyHoldsBoth());

    // Refused, then deleted in the menu, then lost with every other record.
    Open().Put(SaveFileModel::CLASS, "save2", "{\"worldName\": ");
    Restart();
    // The file is now sound but has one slot fewer than the copy. Soundness alone is thus not
    // enough to replace the copy: it has to wait until the file holds the slots that the copy
    // holds.
    MenuDatabaseInterface::Instance()->DeleteSave("save2");
    Restart();
    EXPECT_TRUE(engine::ReadFile(startCopy) == whole);
    stage.LoadScene("none", [](Node&) {});
    // From here on `file` is the open database and hides the path member of the same name.
    Database file = Open();
    // Both removals form one transaction, which leaves a valid file without any slot or best
    // values.
    file.Write([&] {
        file.Remove(SaveFileModel::CLASS, "save1");
        file.Remove(BestValuesModel::CLASS, BestValuesModel::KEY);
    });
    Restart();
    EXPECT_TRUE(copyHoldsBoth());

    // Once the file holds every slot of the copy again, it is the newer copy.
    GameStartInfo::SAVE_NUM = 2;
    EnterGame();
    GameStartInfo::SAVE_NUM = 1;
    EnterGame();
    Restart();
    // The runs begun anew are now in the copy, under the same two keys, and the old bytes are
    // gone.
    EXPECT_FALSE(engine::ReadFile(startCopy) == whole);
    EXPECT_TRUE(copyHoldsBoth());
}

TEST_F(Saves, AnEmptiedFileBesideACopyIsRefusedAndLeftEmpty)
{
    EnterGame();
    Restart();
    const std::string keptStart = engine::ReadFile(startCopy);
    stage.LoadScene("none", [](Node&) {});
    // SQLite takes a file of zero bytes for a new, empty database. Only the copy beside it shows
    // that there was something to lose.
    engine::ReplaceFile(file, "");
    EXPECT_THAT([this] { Restart(); }, ThrowsMessage<Database::Error>(HasSubstr("empty")));
    // A size of 0 shows that the refusal came before tables were set up in the file, which would
    // have made it look like a first start next time.
    EXPECT_EQ(std::filesystem::file_size(file), 0);
    EXPECT_TRUE(engine::ReadFile(startCopy) == keptStart);

    // Without a copy beside it, it is a first start.
    std::filesystem::remove(startCopy);
    Restart();
    EXPECT_FALSE(Stored());
}

TEST_F(Saves, AMigrationThatChangesNothingLeavesTheCopyFromBeforeAnEarlierOne)
{
    const SaveFileModel old = Saved();
    WriteFile(54, {{"save1", WrittenAt(54, old)}});
    Restart();
    const std::string beforeFirst = engine::ReadFile(migrationCopy);

    // A slot as this version writes it, in a file that says it is of the last format but one.
    const std::string current = Open().Find(SaveFileModel::CLASS, "save1").value();
    // The number says 60 but the body is already what the migration would produce, so nothing
    // changes and the copy from format 54 is worth more than a new one.
    WriteFile(60, {{"save1", current}});
    Restart();
    EXPECT_TRUE(engine::ReadFile(migrationCopy) == beforeFirst);
    EXPECT_FALSE(std::filesystem::exists(migrationCopy.string() + ".new"));

    json older = json::parse(current);
    // A property that this version does not know is dropped on migration. The body therefore
    // changes, and this time the copy is replaced by one of format 60.
    older["formerProperty"] = 1;
    WriteFile(60, {{"save1", older.dump()}});
    Restart();
    EXPECT_EQ(Database({migrationCopy, 60}).Find(SaveFileModel::CLASS, "save1"), older.dump());
}

TEST_F(Saves, WhatSQLiteFindsWrongIsSaidInWords)
{
    WriteFile(61, {{"save1", SavedBody()}});
    std::string bytes = engine::ReadFile(file);
    // The index of keys loses a letter of its name, and so its table.
    const std::string index = "sqlite_autoindex_records_1";
    // Swaps the last character of each occurrence, 1 for 2. The length stays the same, so no
    // offset in the file moves and only the schema is wrong.
    for (std::size_t at = bytes.find(index); at != std::string::npos; at = bytes.find(index, at + 1))
        bytes[at + index.size() - 1] = '2';
    engine::ReplaceFile(file, bytes);
    EXPECT_THAT([] { Open(); },
                ThrowsMessage<Database::Error>(AllOf(HasSubstr("the file is damaged"), Not(HasSubstr("malformed")))));
    EXPECT_EQ(TakeLogged("malformed database schema"), 1) << "SQLite's own words are kept in the log";
}

TEST_F(Saves, AFileThatMayNotBeWrittenIsRefusedAtTheStart)
{
    WriteFile(61, {{"save1", SavedBody()}});
    const std::string before = engine::ReadFile(file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    // The folder is opened to everyone, so that the other user can reach the file and the refusal
    // comes from the file's own permissions.
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms::all);
    // Permissions bind everyone but the superuser, so the look is taken as another user where the test runs as one.
    const pid_t reader = fork();
    if (reader == 0) {
        // The group has to change before the user: once the superuser's rights are given up with
        // setuid, setgid would fail.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        try {
            Open();
        } catch (const Database::Error& failure) {
            // The exit code carries the result to the parent: 0 for a refusal in the right words,
            // 3 for one in other words, 1 if the file opened, 2 if the user could not be changed.
            // _exit ends the child without running the test program's own cleanup a second time.
            _exit(std::string_view(failure.what()).find("not write") == std::string_view::npos ? 3 : 0);
        }
        _exit(1);
    }
    // Starts as -1, which does not count as a normal exit, so a waitpid that fails cannot pass for
    // success.
    int status = -1;
    waitpid(reader, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(engine::ReadFile(file) == before);
}

TEST_F(Saves, AFileThatCannotBeUsedIsNamedAndLeftUntouched)
{
    const std::string body = SavedBody();
    const auto damage = [&](const std::function<void(std::string&)>& harm) {
        // Starts from a sound file with three good slots each time, so that the harm done is the
        // only thing wrong with it.
        WriteFile(61, {{"save1", body}, {"save2", body}, {"save3", body}});
        std::string bytes = engine::ReadFile(file);
        harm(bytes);
        engine::ReplaceFile(file, bytes);
    };
    const Action ruins[] = {
        [&] {
            // One above the current format 61, as a newer game would leave it.
            WriteFile(62, {{"save1", body}});
        },
        // Lowered version numbers: a dump and reload gives 0, a flipped bit 29, 45, 53 or 57.
        [&] {
            WriteFile(0, {{"save1", body}});
        },
        [&] {
            WriteFile(53, {{"save2", body}});
        },
        [&] {
            // The body has environmentModel, which came with 58, and so cannot be from 57. The
            // slot sits under another key than in the cases above, so a check that looked only at
            // save1 would miss it.
            WriteFile(57, {{"save3", body}});
        },
        [&] { damage([](std::string& bytes) { bytes = "S"; }); },
        [&] { damage([](std::string& bytes) { bytes = "This is a letter, not a database."; }); },
        [&] { damage([](std::string& bytes) { bytes.resize(bytes.size() / 2); }); },
        [&] { damage([](std::string& bytes) { bytes.replace(4096, 64, 64, '\xFF'); }); },
        // One letter of a key in the index, which then no longer finds its row: the slot would show as empty.
        [&] {
            damage([](std::string& bytes) {
                // SQLite stores the values of a record one after another, so class and key stand
                // side by side both in the table row and in the index entry.
                const std::string entry = std::string(SaveFileModel::CLASS) + "save2";
                std::size_t at = bytes.find(entry);
                // In the table row the body follows the key at once and begins with a brace. Such
                // a hit is passed over until the one in the index is found.
                while (at != std::string::npos && bytes[at + entry.size()] == '{')
                    at = bytes.find(entry, at + 1);
                ASSERT_NE(at, std::string::npos);
                // The last but one character is the e of save2. Flipping the bit worth 32 changes
                // its case, so the index now says savE2 while the row still says save2.
                bytes[at + entry.size() - 2] ^= 1 << 5;
            });
        },
    };
    for (const Action& ruin : ruins) {
        ruin();
        const std::string before = engine::ReadFile(file);
        EXPECT_THAT([] { Open(); }, ThrowsMessage<Database::Error>(HasSubstr(file.string())));
        // A refused file must not be migrated, repaired or otherwise written to.
        EXPECT_TRUE(engine::ReadFile(file) == before);
    }
}

TEST_F(Saves, AnUnreadableSlotIsRefusedAndTheOthersPlay)
{
    SaveFileModel late = Saved();
    late.timeModel.hour = 31;
    // One letter of a key changed would otherwise put the town back to its first day.
    nlohmann::json misspelt = nlohmann::json::parse(SavedBody());
    // The time is moved to a wrong name, which gives one unknown and one missing property. Filling
    // the gap with defaults would load without complaint.
    misspelt["timeModal"] = misspelt["timeModel"];
    misspelt.erase("timeModel");
    for (const std::string& body : {engine::ToJsonAsItStands(late), misspelt.dump(), SavedBody().substr(0, 200),
                                    std::string("{}"), std::string("null")}) {
        StoreBody(body);
        GameStartInfo::SAVE_NUM = 1;
        EXPECT_THAT([this] { EnterGame(); }, ThrowsMessage<FileError>(HasSubstr("save1")));
        // A save right after the refusal must not put a fresh town over the slot that could not be
        // read; the last check of the loop compares the body.
        GameDatabaseInterface::Instance()->SaveGame();
        GameStartInfo::SAVE_NUM = 2;
        EnterGame();
        EXPECT_EQ(Open().Find(SaveFileModel::CLASS, "save1"), body);
    }
}

TEST_F(Saves, DamagedBestValuesAreSetAsideEachBesideTheLastAndTheRunPlays)
{
    StatsManager::Instance()->DaysSurvived.AddToCurrentValue(20);
    SaveAndLoad();
    const nlohmann::json best =
        nlohmann::json::parse(Open().Find(BestValuesModel::CLASS, BestValuesModel::KEY).value());
    const std::string days = "bestDaysSurvived";
    ASSERT_EQ(best.at(days), 20);
    // In turn: a value missing, one too many, one of the wrong type and one out of range.
    const std::function<void(nlohmann::json&)> harms[] = {
        [&](nlohmann::json& body) { body.erase(days); },
        [&](nlohmann::json& body) { body["bestDaysAsleep"] = 1; },
        [&](nlohmann::json& body) { body[days] = "20"; },
        [&](nlohmann::json& body) { body[days] = -20; },
    };
    const char* const asides[] = {"bestValueSave.damaged", "bestValueSave.damaged-2", "bestValueSave.damaged-3",
                                  "bestValueSave.damaged-4"};
    for (std::size_t i = 0; i < std::size(harms); ++i) {
        const auto& harm = harms[i];
        const char* const aside = asides[i];
        // Each round damages the sound values afresh, so the harms do not add up.
        nlohmann::json damaged = best;
        harm(damaged);
        Open().Put(BestValuesModel::CLASS, BestValuesModel::KEY, damaged.dump());
        EnterGame();
        EXPECT_EQ(TakeLogged("set aside"), 1);
        EXPECT_EQ(Open().Find(BestValuesModel::CLASS, aside), damaged.dump()) << "no copy set aside before is lost";
        // The best values begin again at 0, and loading does not raise them to the current 20 that
        // the run itself keeps.
        EXPECT_EQ(StatsManager::Instance()->DaysSurvived.bestValue, 0);
        EXPECT_EQ(StatsManager::Instance()->DaysSurvived.currentValue, 20);
    }
}

TEST_F(Saves, BestValuesThatCannotBeReadLeaveTheCopyOfAnEarlierStart)
{
    EnterGame();
    Restart();
    const std::string keptStart = engine::ReadFile(startCopy);
    // The first is no JSON at all; the second is valid JSON but lacks the values. The start goes
    // through with both, yet neither may reach the copy.
    for (const char* damage : {"{broken", R"({"bestValuesSaveName": "bestValueSave"})"}) {
        stage.LoadScene("none", [](Node&) {});
        Open().Put(BestValuesModel::CLASS, BestValuesModel::KEY, damage);
        Restart();
        EXPECT_TRUE(engine::ReadFile(startCopy) == keptStart) << damage;
    }
}

TEST_F(Saves, WipingTheBestValuesLeavesTheRuns)
{
    StatsManager::Instance()->DaysSurvived.AddToCurrentValue(20);
    SaveAndLoad();
    auto& menu = Scene().Add<MenuDatabaseInterface>();
    menu.OnWipeHighscores();
    // The second wipe finds nothing left to remove. The single log line shows both that the first
    // one worked and that a repeated wipe is harmless.
    menu.OnWipeHighscores();
    EXPECT_EQ(TakeLogged("No high scores values file found"), 1);
    EnterGame();
    EXPECT_EQ(StatsManager::Instance()->DaysSurvived.currentValue, 20);
    EXPECT_EQ(StatsManager::Instance()->DaysSurvived.bestValue, 0);
}

TEST_F(Saves, ValuesThatPlayCannotMakeAreRefusedAndTheSlotKept)
{
    struct Case {
        std::function<void(SaveFileModel&)> edit;
        const char* problem;
    };
    // Each case changes a sound slot in one respect and names words of the error it must cause, so
    // a refusal for some other reason does not count.
    const Case cases[] = {
        {[](SaveFileModel& s) { s.inventoryManagerModel.resources.wood = -1; }, "woodStock must not be negative"},
        {[](SaveFileModel& s) { s.inventoryManagerModel.tools.axes = -1; }, "axeStock must not be negative"},
        {[](SaveFileModel& s) { s.currentStatsModel.values[0] = -1; }, "must not be negative"},
        {[](SaveFileModel& s) { s.buildingsManagerModel.walls[0].currentHealth = -1'000'000; },
         "breached section in a run that goes on"},
        {[](SaveFileModel& s) { s.buildingsManagerModel.walls[0].id = 6; }, "walls[0].id is no wall section"},
        {[](SaveFileModel& s) { s.buildingsManagerModel.rubbles[0].id = 99; }, "is no rubble heap"},
        {[](SaveFileModel& s) { s.buildingsManagerModel.rubbles.pop_back(); }, "must hold each heap of the map"},
        {[](SaveFileModel& s) { s.environmentModel.LightningStrikeBuildingCount = -1; }, "must not be negative"},
        {[](SaveFileModel& s) { s.timeModel.timePassedThisHour = 1e6f; }, "is no time within an hour"},
        {[](SaveFileModel& s) { s.outsiderGatherAreaModel.probability = 2; }, "must be from 0 to 1"},
        {[](SaveFileModel& s) { s.skillSystemManagerModel.skillPoints = -1; }, "must not be negative"},
        {[](SaveFileModel& s) { s.citizenManagerModel.citizenHealths[0].health = 101; }, "health is too large"},
        {[](SaveFileModel& s) { s.citizenManagerModel.citizenHealths[0].health = 0; }, "health must be above 0"},
        {[](SaveFileModel& s) { s.citizenManagerModel.birthProgress = 1; }, "must be from 0 to below 1"},
        {[](SaveFileModel& s) { s.citizenManagerModel.citizenHealths.pop_back(); },
         "fewer health records than there are people"},
        {[](SaveFileModel& s) { s.citizenManagerModel.unassignedCitizens = 50'000'000; },
         "unassignedCitizens is too large"},
        {[](SaveFileModel& s) { s.zombieManagerModel.zombieGroups = {Pool({.health = 11})}; },
         "is no health of a living zombie"},
        {[](SaveFileModel& s) { s.zombieManagerModel.zombieGroups = {Pool({.health = 5, .wallID = 2})}; },
         "wallID must be 0"},
        {[](SaveFileModel& s) { s.zombieManagerModel.zombieGroups = {{.areaX = 1e6f, .areaWidth = 1}}; },
         "areaX is no place in the world"},
        {[](SaveFileModel& s) { s.gameControllerModel.difficulty = -2; }, "difficulty is beyond any run"},
        {[](SaveFileModel& s) { s.gameControllerModel.currentSeasonTransitionProgress = 1.5f; }, "must be from 0 to 1"},
        {[](SaveFileModel& s) { s.gameControllerModel.currentSeasonTransitionDuration = 1e8f; },
         "longer than any change of season"},
        {[](SaveFileModel& s) { s.environmentModel.LightningCharge = -1; }, "to the threshold of a strike"},
        {[](SaveFileModel& s) {
             s.environmentModel.ActiveWeatherEvent = Rain(s, {0, 0.5f, 1, 0});
             s.environmentModel.ActiveWeatherEvent->HourLength = 1200;
         },
         "is no length of a spell of weather"},
        {[](SaveFileModel& s) {
             s.environmentModel.ActiveWeatherEvent = Rain(s, {0, 1.5f, 1, 0});
         },
         "KeyframeValues must be from 0 to 1"},
        {[](SaveFileModel& s) {
             // The event lasts 3 hours, so a last key at hour 4 lies beyond its end.
             s.environmentModel.ActiveWeatherEvent = Rain(s, {0, 0.5f, 1, 0}, 4);
         },
         "must lie within the hours of the event"},
        {[](SaveFileModel& s) {
             s.environmentModel.ActiveWeatherEvent = Rain(s, {0, 0.5f, 1, 0});
             // The rain would start a day after the slot's own time, though an active event must
             // already have begun.
             ++s.environmentModel.ActiveWeatherEvent->StartDay;
         },
         "begins after the time of the slot"},
        {[](SaveFileModel& s) { s.outsiderGatherAreaModel.outsiderModels = {{.TimeToLeave = -1}}; },
         "TimeToLeave must not be negative"},
    };
    const SaveFileModel stored = Saved();
    ASSERT_EQ(stored.buildingsManagerModel.walls.at(0).level, 1);
    for (const auto& [edit, problem] : cases) {
        SCOPED_TRACE(problem);
        SaveFileModel slot = stored;
        edit(slot);
        // Turns the slot into text without judging its values. The game's own save would refuse
        // such a slot, so it could not be used to bring one into the file.
        const std::string body = engine::ToJsonAsItStands(slot);
        StoreBody(body);
        EXPECT_THAT([this] { EnterGame(); }, ThrowsMessage<FileError>(HasSubstr(problem)));
        EXPECT_EQ(Open().Find(SaveFileModel::CLASS, "save1"), body);
    }
}

TEST_F(Saves, AValueThatPlayCanMakeLoadsAndIsSavedBackAsItWas)
{
    RunFor(5);
    const SaveFileModel stored = Saved();
    // Several of these stand just inside a bound whose other side is refused above: difficulty -1
    // loads and -2 does not, birthProgress 0.99 loads and 1 does not.
    const std::function<void(SaveFileModel&)> edits[] = {
        [](SaveFileModel& s) { s.inventoryManagerModel.resources.wood = 31; },
        [](SaveFileModel& s) { s.timeModel = {.day = 365, .hour = 18, .timePassedThisHour = 7}; },
        [](SaveFileModel& s) { s.buildingsManagerModel.walls[0].currentHealth = 600; },
        [](SaveFileModel& s) { s.gameControllerModel.difficulty = 9; },
        [](SaveFileModel& s) { s.gameControllerModel.difficulty = -1; },
        [](SaveFileModel& s) { s.currentStatsModel.values[0] = 40; },
        [](SaveFileModel& s) { s.skillSystemManagerModel.skillPoints = 3; },
        [](SaveFileModel& s) { s.citizenManagerModel.citizenHealths[0] = {.health = 1, .starvationHours = 4}; },
        [](SaveFileModel& s) { s.citizenManagerModel.birthProgress = 0.99f; },
        [](SaveFileModel& s) {
            s.environmentModel = {Rain(s, {0, 0.5f, 1, 0.8f}), 0.99f};
        },
        [](SaveFileModel& s) {
            s.gameControllerModel.nextSeasonState = 2;
            s.gameControllerModel.currentSeasonTransitionProgress = 0.5f;
            // A change of season of 24 game hours, given in seconds and half done.
            s.gameControllerModel.currentSeasonTransitionDuration = 24 * GlobalVariables::SECONDS_PER_HOUR;
        },
        // A breached run is stored with its wall down, to be continued.
        [](SaveFileModel& s) {
            s.buildingsManagerModel.walls[0].currentHealth = -20;
            // The flag is what makes the fallen wall acceptable. Without it, a section below zero
            // is refused as a breach in a run that goes on.
            s.gameControllerModel.IsGameOver = true;
        },
    };
    for (const auto& edit : edits) {
        SaveFileModel slot = stored;
        edit(slot);
        const std::string body = engine::ToJsonAsItStands(slot);
        StoreBody(body);
        EnterGame();
        // diff lists the changes that lead from one body to the other. An empty array means that
        // loading and saving changed nothing, and a failure names just the properties that differ.
        EXPECT_EQ(nlohmann::json::diff(nlohmann::json::parse(body), nlohmann::json::parse(SavedBody())),
                  nlohmann::json::array());
    }
}

TEST_F(Saves, WhatABuildOfHigherTuningWroteLoadsAtTodaysBounds)
{
    // Walls were stronger before they were rebalanced, and another build may have more levels or a later strike.
    LoadEdited([](SaveFileModel& s) {
        // Too high a value is lowered to today's bound here instead of being refused: 1500 becomes
        // 1200, level 99 the highest of the prefab, and a charge of 1.5 at most 1. Refusing would
        // cost the player a run that was valid when written.
        s.buildingsManagerModel.walls[0].currentHealth = 1500;
        s.buildingsManagerModel.baseLevel = 99;
        s.environmentModel.LightningCharge = 1.5f;
    });
    EXPECT_EQ(Buildings().builtWalls.front()->GetCurrentHealth(), 1200);
    EXPECT_EQ(Buildings().GetBaseLevel(), LoadBuildingPrefab("Base")->GetMaxLevel());
    const SaveFileModel saved = Saved();
    EXPECT_EQ(saved.buildingsManagerModel.walls[0].currentHealth, 1200);
    EXPECT_LE(saved.environmentModel.LightningCharge, 1);
}

TEST_F(Saves, AnyNumberOfUnopenedCratesIsKept)
{
    TacticalPackageModel crate;
    crate.resources = ResourceStructModel({.wood = 5});
    LoadEdited([&](SaveFileModel& s) { s.gameControllerModel.tacticalPackages.assign(1500, crate); });
    EXPECT_EQ(Controller().GetTacticalPackages().size(), 1500);
    // The first count shows that loading takes 1500 crates. This second trip shows that the game's
    // own save, which checks that it can be read back, takes them too.
    SaveAndLoad();
    EXPECT_EQ(Controller().GetTacticalPackages().size(), 1500);
}

TEST_F(Saves, WhatTheNextStartWouldRefuseIsNotWrittenAndTheLastSaveStays)
{
    RunFor(2);
    const std::string before = *Open().Find(SaveFileModel::CLASS, "save1");
    notifications.clear();
    // No rule lists a heap twice, but a fault in one would.
    Buildings().rubbles.push_back(Buildings().rubbles.front());
    EXPECT_FALSE(GameDatabaseInterface::Instance()->SaveGame());
    // Taken out again before the checks, so that the settlement is whole for whatever runs after.
    Buildings().rubbles.pop_back();
    EXPECT_EQ(TakeLogged("would not read back what it was about to save"), 1);
    EXPECT_EQ(*Open().Find(SaveFileModel::CLASS, "save1"), before);
    EXPECT_THAT(notifications, ElementsAre(Text("save.failed")));
}

TEST_F(Saves, AListLongerThanAnyGameMakesIsRefusedBeforeItIsRead)
{
    const nlohmann::json stored = nlohmann::json::parse(SavedBody());
    struct Case {
        const char* list;
        std::size_t entries;
    };
    for (const auto& [list, entries] : {Case{"/citizenManagerModel/citizens", 20'000},
                                        {"/buildingsManagerModel/buildings", 1000},
                                        {"/buildingsManagerModel/walls", 100},
                                        {"/zombieManagerModel/zombieGroups", 10'000},
                                        {"/skillSystemManagerModel/attainedSkillsUIDs", 10'000}}) {
        SCOPED_TRACE(list);
        nlohmann::json body = stored;
        body[nlohmann::json::json_pointer(list)] = nlohmann::json::array();
        // The entries are null, which is no citizen, building or wall. An error about the number
        // of entries, not about the first of them, shows that the length is checked first.
        for (std::size_t i = 0; i < entries; ++i)
            body[nlohmann::json::json_pointer(list)].push_back(nullptr);
        StoreBody(body.dump());
        EXPECT_THAT([this] { EnterGame(); }, ThrowsMessage<FileError>(HasSubstr("has more than")));
    }
    // Before the rest is read: a whole reading would first find that the body is cut short.
    nlohmann::json crowd = stored;
    crowd["/citizenManagerModel/citizens"_json_pointer] = nlohmann::json::array();
    for (int i = 0; i < 100'000; ++i)
        crowd["/citizenManagerModel/citizens"_json_pointer].push_back(nullptr);
    std::string cut = crowd.dump();
    // nlohmann::json writes keys in the order of their names, so the 100 characters lost come from
    // properties after the citizens. The overlong list itself stays whole, and the error must name
    // it and not the missing end.
    cut.resize(cut.size() - 100);
    StoreBody(cut);
    EXPECT_THAT([this] { EnterGame(); }, ThrowsMessage<FileError>(HasSubstr("citizens has more than")));
}

} // namespace
} // namespace corvane::test
