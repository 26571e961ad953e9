#include "run/saves/menu_database_interface.h"

#include "core/constants/global_variables.h"
#include "core/flow/game_start_info.h"
#include "core/text/localisation_manager.h"
#include "engine/data/archive.h"
#include "run/saves/save_file_model.h"

namespace corvane {

using engine::Database;

namespace {

void StampSlot(SaveFileModel& slot, int number)
{
    slot.worldName = Text("0330", number);
    slot.saveFileInitialVersion = "< 1.2.7";
    slot.saveFileInitialBuild = "12046";
    slot.saveFileInitialPlatform = Text("0335");
    slot.gameControllerModel.difficulty += 5;
}

void AddWeather(SaveFileModel& slot, int)
{
    slot.environmentModel = {};
}

void AddSkills(SaveFileModel& slot, int)
{
    slot.skillSystemManagerModel = {.skillPoints = slot.currentStatsModel.ValueOf(&StatsManager::ZombiesKilled)};
}

struct MigrationStep {
    /// Older files need the step.
    int version;
    void (*apply)(SaveFileModel& slot, int number);
};

constexpr std::array<MigrationStep, 3> MIGRATION_STEPS = {{{55, StampSlot}, {58, AddWeather}, {60, AddSkills}}};

const Database::Configuration& AnnouncedConfiguration()
{
    Log::Info("Current Save Schema: {}", Config::DATABASE_SCHEMA_VERSION);
    return Database::defaultConfiguration;
}

} // namespace

MenuDatabaseInterface::MenuDatabaseInterface() : database(AnnouncedConfiguration()) {}

void MenuDatabaseInterface::Configure(const std::filesystem::path& file)
{
    Database::defaultConfiguration = {file, Config::DATABASE_SCHEMA_VERSION, &Migrate};
}

void MenuDatabaseInterface::Migrate(Database& migration, int oldSchemaVersion)
{
    if (std::cmp_greater(oldSchemaVersion, Config::DATABASE_SCHEMA_VERSION))
        return Log::Warning("Old schema version is larger than current schema version.");
    for (const MigrationStep& step : MIGRATION_STEPS) {
        if (oldSchemaVersion >= step.version)
            continue;
        Log::Info("Schema version below {} found", step.version);
        for (int number = 1; number <= GameStartInfo::SLOT_COUNT; ++number)
            if (auto slot = SaveFileModel::Find(migration, GameStartInfo::SAVE_FILE_KEYS[number])) {
                step.apply(*slot, number);
                migration.Put(SaveFileModel::CLASS, slot->saveFileName, engine::ToJson(*slot));
            }
    }
}

std::optional<SaveFileModel> MenuDatabaseInterface::FindSave(const std::string& saveName)
{
    return SaveFileModel::Find(database, saveName);
}

void MenuDatabaseInterface::DeleteSave(const std::string& saveName)
{
    try {
        database.Write([&] { database.Remove(SaveFileModel::CLASS, saveName); });
    } catch (const engine::FileError& failure) {
        Log::Error("The save could not be deleted: {}", failure.what());
    }
    saveDeleted.Raise();
}

void MenuDatabaseInterface::OnWipeHighscores()
{
    try {
        if (!database.Find(BestValuesModel::CLASS, BestValuesModel::KEY))
            return Log::Warning("No high scores values file found");
        database.Write([&] { database.Remove(BestValuesModel::CLASS, BestValuesModel::KEY); });
    } catch (const engine::FileError& failure) {
        Log::Error("The best values could not be wiped: {}", failure.what());
    }
}

} // namespace corvane
