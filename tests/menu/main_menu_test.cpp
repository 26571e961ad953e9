/*
 * Checks the main menu against save slots written straight into the database. A test stores its
 * bodies first and then calls OpenMenu, which shows what is stored; after changing a slot behind
 * the menu's back it opens the menu again. Results are read both from the widgets and from the
 * database or the files beside it.
 */
#include "core/achievements/achievements.h"
#include "core/text/localisation_manager.h"
#include "engine/data/games_service.h"
#include "engine/data/preferences.h"
#include "engine/system/files.h"
#include "engine/ui/slider.h"
#include "feedback/audio/audio_manager.h"
#include "menu/menu_scene_test.h"
#include "run/saves/save_file_model.h"
#include "world/map/map_data.h"

namespace corvane::test {

class MainMenu : public MenuSceneTest {
protected:
    // Opens the configured file anew on each call, so the tests see what has been stored and not
    // what the menu remembers.
    static engine::Database Saves() { return engine::Database(engine::Database::defaultConfiguration); }

    static void Store(int slot, const std::string& body)
    {
        // The body is written as given, which lets tests store broken text. A slot without a key
        // throws at at().
        Saves().Put(SaveFileModel::CLASS, GameStartInfo::SAVE_FILE_KEYS.at(slot), body);
    }

    /// A run at 10:00 of a day, on its first unless it says, with no date of creation.
    static void StoreRun(int slot, std::string_view name, std::string_view build = "13005", int day = 1)
    {
        SaveFileModel run{.saveFileName = fmt::format("save{}", slot),
                          .worldName = std::string(name),
                          .saveFileInitialBuild = std::string(build),
                          .timeModel = {.day = day, .hour = 10}};
        run.buildingsManagerModel = {.baseLevel = 1, .walls = {{.currentHealth = 1200, .level = 1}}};
        // The run lists each rubble heap of the map by its id, along with one wall and one
        // citizen, so that the slot has the contents of a playable run.
        for (const RubbleData& heap : MapData::Get().rubbles)
            run.buildingsManagerModel.rubbles.push_back({.id = heap.id});
        run.citizenManagerModel = {.citizenHealths = {{.health = 100}}, .unassignedCitizens = 1};
        Store(slot, engine::ToJson(run));
    }
};

TEST_F(MainMenu, AnEmptySlotLeadsToTheTutorialAndAFilledOneToItsRun)
{
    // Braces, a percent sign and quotes must come out as typed, not be taken for a placeholder or
    // a format.
    StoreRun(1, "{value1} 100% 'Ærø'");
    OpenMenu();
    EXPECT_EQ(TextOf("savePanel1/titleText"), "{value1} 100% 'Ærø'");
    EXPECT_EQ(TextOf("savePanel1/citizenCountText"), "1");
    EXPECT_FALSE(IsShown("savePanel3/saveInfoButton"));

    // The first press settles the choice. The second, on a filled slot, must not replace slot 3
    // while the scene is changing.
    Press("savePanel3/playButton");
    // As a second finger would.
    Press("savePanel1/playButton");
    ASSERT_TRUE(RunUntil([] { return SceneController::Instance()->IsTutorialScene(); }, 3));
    EXPECT_EQ(GameStartInfo::SAVE_NUM, 3);
    EXPECT_EQ(GameStartInfo::WORLD_NAME, "Corvane 3");
}

TEST_F(MainMenu, AnyNameThatCanBeTypedKeepsItsSlotPlayable)
{
    // Covers blanks alone, scripts written from right to left, wide characters, emoji and
    // combining marks. The title must equal the stored name exactly, with no trimming or
    // substitute.
    for (const char* name : {"   ", "مدينة الصخر", "עיר (2)", "岩の村 바위", "🏰🐺", "Z\u0324a\u030B"}) {
        StoreRun(1, name);
        OpenMenu();
        EXPECT_EQ(TextOf("savePanel1/titleText"), name);
        EXPECT_TRUE(Find<TouchButton>("savePanel1/playButton").IsInteractable()) << name;
    }
}

TEST_F(MainMenu, MarksRunsThatAreTooOldForTheLeaderboards)
{
    // 13005 is the lowest build here that goes unmarked. One that is not a number counts as too
    // old.
    for (const auto& [build, isMarked] : {std::pair{"13004", true}, {"13005", false}, {"beta", true}}) {
        StoreRun(1, "Rookhollow", build);
        OpenMenu();
        EXPECT_EQ(IsShown("savePanel1/noLeaderboardImage"), isMarked) << build;
        EXPECT_FALSE(IsShown("savePanel2/noLeaderboardImage"));
    }
}

TEST_F(MainMenu, DeletesOneSlotAndOnlyWhenConfirmed)
{
    StoreRun(1, "Rookhollow");
    StoreRun(2, "Alder Rest");
    OpenMenu();
    Press("savePanel2/saveInfoButton");
    // The stored run has no date of creation, and the view says so in words.
    EXPECT_EQ(TextOf("dateLabel"), "Long ago");
    Press("saveInfoView/deleteButton");
    Press("popup/cancelButton");
    // Cancelling must leave the stored body alone; the info view stays open, so deletion can be
    // asked for again.
    EXPECT_TRUE(Saves().Find(SaveFileModel::CLASS, "save2"));

    Press("saveInfoView/deleteButton");
    Press("popup/confirmButton");
    EXPECT_EQ(TextOf("savePanel1/titleText"), "Rookhollow");
    EXPECT_EQ(TextOf("savePanel2/titleText"), "Slot 2");
    EXPECT_FALSE(IsShown("popup") || IsShown("saveInfoView"));
}

TEST_F(MainMenu, ADamagedSlotIsDeletedOnlyWhenConfirmedAndKeptBesideTheFile)
{
    const std::filesystem::path file = Saves().File();
    // The second round finds the file set aside by the first and has to take the next free name.
    for (const char* suffix : {".damaged", ".damaged-2"}) {
        const std::filesystem::path aside = file.parent_path() / (file.stem().string() + "-save2.json" + suffix);
        // The doubled brace prints a single one, and no closing brace follows, so the body can't
        // be parsed. The suffix inside makes the two bodies differ, which would reveal an
        // overwritten file.
        const std::string damaged = fmt::format("{{\"worldName\": \"{}\"", suffix);
        Store(2, damaged);
        OpenMenu();
        EXPECT_EQ(TextOf("savePanel2/emptyText"), "Damaged, and left as it was");
        EXPECT_FALSE(IsShown("savePanel2/playButton") || IsShown("savePanel2/bringBackButton"));

        Press("savePanel2/deleteButton");
        EXPECT_EQ(TextOf("popup/messageLabel"), Text("slot.deleteDamaged"));
        Press("popup/cancelButton");
        EXPECT_EQ(Saves().Find(SaveFileModel::CLASS, "save2"), damaged);
        Press("savePanel2/deleteButton");
        Press("popup/confirmButton");
        EXPECT_FALSE(Saves().Find(SaveFileModel::CLASS, "save2"));
        EXPECT_EQ(engine::ReadFile(aside), damaged) << "beside the file, and no body set aside before is lost";
        EXPECT_EQ(TextOf("savePanel2/emptyText"), "Empty");
    }
    // Once deleted, the slot behaves like one never used and leads to the tutorial.
    Press("savePanel2/playButton");
    EXPECT_TRUE(RunUntil([] { return SceneController::Instance()->IsTutorialScene(); }, 3));
}

TEST_F(MainMenu, ADamagedSlotIsBroughtBackFromTheCopyOfAnEarlierStart)
{
    // Day 12 makes the copy recognisable in the texts below.
    StoreRun(2, "Alder Rest", "13005", 12);
    // The next start keeps the copy.
    MenuDatabaseInterface::Configure(Saves().File());
    OpenMenu();
    const std::string damaged = "{\"worldName\": ";
    // The slot is damaged only after the copy has been kept, so the copy still holds the good run.
    Store(2, damaged);
    OpenMenu();
    EXPECT_EQ(TextOf("savePanel2/titleText"), "Alder Rest");
    EXPECT_EQ(TextOf("savePanel2/emptyText"), "Damaged, and left as it was");
    EXPECT_EQ(TextOf("savePanel2/copyText"), "Day 12 can be brought back");
    // With a copy at hand, discardButton is used in place of deleteButton, and its question
    // mentions the copy.
    EXPECT_FALSE(IsShown("savePanel2/playButton") || IsShown("savePanel2/deleteButton"));
    EXPECT_FALSE(IsShown("savePanel1/bringBackButton")) << "an empty slot has nothing to bring back";
    Press("savePanel2/discardButton");
    EXPECT_EQ(TextOf("popup/messageLabel"), Text("slot.deleteDamagedWithCopy")) << "it says what deleting gives up";
    Press("popup/cancelButton");

    Press("savePanel2/bringBackButton");
    EXPECT_EQ(TextOf("savePanel2/dayText"), "Day 12");
    EXPECT_TRUE(IsShown("savePanel2/playButton"));
    EXPECT_FALSE(IsShown("savePanel2/bringBackButton") || IsShown("savePanel2/copyText"));
    const std::filesystem::path file = Saves().File();
    // Bringing the run back also sets the damaged body aside, under the same name that deleting
    // would use.
    EXPECT_EQ(engine::ReadFile(file.parent_path() / (file.stem().string() + "-save2.json.damaged")), damaged);
    Press("savePanel2/playButton");
    EXPECT_TRUE(RunUntil([] { return SceneController::Instance()->IsGameScene(); }, 3));
}

TEST_F(MainMenu, WipesTheBestValuesAndNoSlotWhateverWasAskedBefore)
{
    StoreRun(1, "Rookhollow");
    Saves().Put("BestValuesModel", "bestValueSave", "{}");
    OpenMenu();
    // Asks for a slot's deletion and cancels it. If the popup kept that action, the confirmation
    // below would delete slot 1 instead of the best values.
    Press("savePanel1/saveInfoButton");
    Press("saveInfoView/deleteButton");
    Press("popup/cancelButton");

    Press("wipeButton");
    Press("popup/confirmButton");
    EXPECT_FALSE(Saves().Find("BestValuesModel", "bestValueSave"));
    EXPECT_TRUE(Saves().Find(SaveFileModel::CLASS, "save1"));
}

TEST_F(MainMenu, SettingsSurviveARestart)
{
    const auto file = dataFolder.path / "preferences.json";
    engine::Preferences::Open(file);
    OpenMenu();
    EXPECT_EQ(Find<engine::Slider>("masterVolumeSlider").GetValue(), 0.5f);
    // Showing a default must not store it.
    EXPECT_FALSE(engine::Preferences::Has("MASTER_VOLUME"));
    EXPECT_TRUE(GameStartInfo::TOGGLE_FAST_FORWARD);

    // Raises the slider's event directly in place of a drag.
    Find<engine::Slider>("musicVolumeSlider").dragged.Raise(0.25f);
    Press("fastForwardDropdown");
    Press("holdOption");
    // Set to the opposite of the choice just made, so the false expected at the end can only come
    // from the stored preferences.
    GameStartInfo::TOGGLE_FAST_FORWARD = true;
    // Opening the file again stands for the restart.
    engine::Preferences::Open(file);
    OpenMenu();
    EXPECT_EQ(Find<engine::Slider>("musicVolumeSlider").GetValue(), 0.25f);
    EXPECT_EQ(Find<engine::Slider>("sfxVolumeSlider").GetValue(), 1);
    EXPECT_FALSE(GameStartInfo::TOGGLE_FAST_FORWARD);
}

TEST_F(MainMenu, TheSeventhServiceVisitedEarnsTheAchievement)
{
    // Eight presses count as six: the repeated one adds nothing, nor does support. The website is
    // then the seventh.
    for (const char* link : {"youtube", "reddit", "instagram", "facebook", "twitter", "discord", "discord", "support"})
        Press(fmt::format("{}Button", link));
    EXPECT_FALSE(Achievements::s_socialising.IsUnlocked());
    Press("websiteButton");
    EXPECT_TRUE(Achievements::s_socialising.IsUnlocked());
}

TEST_F(MainMenu, NothingCanBePressedWhileAPanelSlides)
{
    auto& wipeButton = Find<TouchButton>("wipeButton");
    EXPECT_FALSE(wipeButton.IsInView());
    Press("settingsButton");
    // Five frames end in the middle of the slide, when the button must not react yet.
    RunFrames(5);
    EXPECT_FALSE(wipeButton.IsInteractable());
    RunFor(0.5f);
    EXPECT_TRUE(wipeButton.IsInteractable() && wipeButton.IsInView());
    EXPECT_FALSE(Find<TouchButton>("savePanel1/playButton").IsInView());
}

} // namespace corvane::test
