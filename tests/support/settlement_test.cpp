/*
 * Starts a complete game for a test and gives it ways to save, reload, build and wait. The
 * constructor prepares the slot, the database and the lasting services, and then enters the game
 * scene. Edited saves make a round trip: the current state is read as records, changed, written
 * straight to the database and loaded by entering the scene again.
 */
#include "support/settlement_test.h"

#include "core/flow/game_start_info.h"
#include "core/text/notifications.h"
#include "engine/data/archive.h"
#include "run/saves/game_database_interface.h"
#include "run/saves/menu_database_interface.h"
#include "scenes/game.h"
#include "scenes/game_scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_template.h"

namespace corvane::test {

SettlementTest::SettlementTest()
{
    GameStartInfo::SAVE_NUM = 1;
    GameStartInfo::WORLD_NAME = "Rookhollow";
    MenuDatabaseInterface::Configure(dataFolder.path / "corvane.db");
    AddLastingServices(stage, engine::AudioOutput::Silent);
    // Tied to the persistent node, so that it still listens after a scene is loaded anew.
    Notifications::posted.Add(&stage.Persistent(), [this](const std::string& text) { notifications.push_back(text); });
    EnterGame();
}

void SettlementTest::EnterGame()
{
    stage.LoadScene("game", [](Node& root) {
        AddRules(root);
        StartRules();
    });
}

void SettlementTest::SaveAndLoad()
{
    GameDatabaseInterface::Instance()->SaveGame();
    EnterGame();
}

std::string SettlementTest::SavedBody()
{
    return GameDatabaseInterface::Instance()->CurrentBody();
}

SaveFileModel SettlementTest::Saved()
{
    return engine::FromJson<SaveFileModel>(SavedBody(), "save1", engine::Archive::Kind::StrictRecord);
}

void SettlementTest::StoreBody(const std::string& body)
{
    engine::Database(engine::Database::defaultConfiguration).Put(SaveFileModel::CLASS, "save1", body);
}

void SettlementTest::LoadEdited(const std::function<void(SaveFileModel&)>& edit)
{
    SaveFileModel slot = Saved();
    edit(slot);
    StoreBody(engine::ToJsonAsItStands(slot));
    EnterGame();
}

Building& SettlementTest::Build(std::string_view className, int level)
{
    Buildings().ConstructBuilding(*LoadBuildingPrefab(className), *Buildings().GetFreePlots().at(0), true, false);
    Building& building = *Buildings().buildings.back();
    // A level beyond the building's last one ends at the last instead of looping for ever.
    while (building.GetLevel() < level && !building.IsMaxLevel())
        building.LevelUp(false);
    return building;
}

void SettlementTest::RunToHour(int hour)
{
    constexpr float DAY_SECONDS = GlobalVariables::SECONDS_PER_HOUR * (GlobalVariables::HOURS_PER_DAY + 1);
    // First leaves the hour if the clock stands in it: asked for 13 at 13:20, this waits for the
    // next day. The limit is a day and one hour, enough for either wait.
    RunUntil([&] { return Clock().currentHour != hour; }, DAY_SECONDS);
    ASSERT_TRUE(RunUntil([&] { return Clock().currentHour == hour; }, DAY_SECONDS)) << "the clock has stopped";
}

} // namespace corvane::test
