#include "run/saves/menu_database_interface.h"

#include "core/constants/global_variables.h"
#include "core/flow/game_start_info.h"
#include "core/stats/stats_models.h"
#include "core/text/localisation_manager.h"
#include "engine/data/archive.h"
#include "engine/system/files.h"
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
    /// The properties that the step fills in.
    std::span<const std::string_view> adds;
    void (*apply)(SaveFileModel& slot, int number);
};

constexpr std::array<std::string_view, 4> STAMP = {"worldName", "saveFileInitialVersion", "saveFileInitialBuild",
                                                   "saveFileInitialPlatform"};
constexpr std::array<std::string_view, 1> WEATHER = {"environmentModel"};
constexpr std::array<std::string_view, 1> SKILLS = {"skillSystemManagerModel"};
constexpr std::array<MigrationStep, 3> MIGRATION_STEPS = {
    {{55, STAMP, StampSlot}, {58, WEATHER, AddWeather}, {60, SKILLS, AddSkills}}};

/// A slot that already holds what a step would fill in was written by a later version than the file says: its
/// version number is damaged, and the step would overwrite a run with no way back.
void RefuseLaterSlots(Database& migration, int oldSchemaVersion, const MigrationStep& step)
{
    for (int number = 1; number <= GameStartInfo::SLOT_COUNT; ++number)
        for (const std::string_view property : step.adds)
            if (migration.Holds(SaveFileModel::CLASS, GameStartInfo::SAVE_FILE_KEYS[number], property))
                throw engine::FileError(
                    fmt::format("it says that it is of format {}, yet {} holds what only format {} and later write, "
                                "so that number is wrong",
                                oldSchemaVersion, GameStartInfo::SAVE_FILE_KEYS[number], step.version));
}

/// A first start finds no file. An empty one beside a copy has lost all that the copy holds, and after the next new
/// game it would take the copy's place.
void RefuseEmptiedFile(const std::filesystem::path& file)
{
    std::error_code unknown;
    if (!is_regular_file(file, unknown) || file_size(file, unknown) != 0)
        return;
    for (const auto& copy : {MenuDatabaseInterface::StartCopy(file), MenuDatabaseInterface::MigrationCopy(file)})
        if (is_regular_file(copy, unknown) && file_size(copy, unknown) > 0)
            throw Database::Error(fmt::format(
                "{}: the file is empty, though a copy of your saved games is kept beside it", file.string()));
}

const Database::Configuration& AnnouncedConfiguration()
{
    Log::Info("Current Save Schema: {}", Config::DATABASE_SCHEMA_VERSION);
    RefuseEmptiedFile(Database::defaultConfiguration.file);
    return Database::defaultConfiguration;
}

} // namespace

MenuDatabaseInterface::MenuDatabaseInterface() : database(AnnouncedConfiguration())
{
    if (std::exchange(isCopyDue, false))
        KeepCopy();
}

void MenuDatabaseInterface::Configure(const std::filesystem::path& file)
{
    Database::defaultConfiguration = {file, Config::DATABASE_SCHEMA_VERSION, &Migrate, MigrationCopy(file)};
    isCopyDue = true;
}

std::filesystem::path MenuDatabaseInterface::StartCopy(const std::filesystem::path& file)
{
    return file.parent_path() / (file.stem().string() + "-backup" + file.extension().string());
}

std::filesystem::path MenuDatabaseInterface::MigrationCopy(const std::filesystem::path& file)
{
    return file.parent_path() / (file.stem().string() + "-before-update" + file.extension().string());
}

void MenuDatabaseInterface::KeepCopy()
{
    // A slot or best values that cannot be read may still be whole in the copy of an earlier start, and so may a slot
    // that the file no longer holds, deleted or lost: none of them replaces the copy. Nor does a file without slots.
    try {
        if (const auto best = database.Find(BestValuesModel::CLASS, BestValuesModel::KEY))
            engine::FromJson<BestValuesModel>(*best, BestValuesModel::KEY, Archive::Kind::StrictRecord);
        bool holdsAny = false;
        for (int number = 1; number <= GameStartInfo::SLOT_COUNT; ++number) {
            const std::string key = GameStartInfo::SAVE_FILE_KEYS[number];
            const bool isHere = FindSave(key).has_value();
            if (!isHere && FindInStartCopy(key))
                throw engine::FileError(fmt::format("{} is in the copy of an earlier start, and no longer here", key));
            holdsAny |= isHere;
        }
        if (holdsAny)
            database.CopyTo(StartCopy(Database::defaultConfiguration.file));
    } catch (const engine::FileError& failure) {
        Log::Warning("No copy of the saves is kept this time: {}", failure.what());
    }
}

void MenuDatabaseInterface::Migrate(Database& migration, int oldSchemaVersion)
{
    if (std::cmp_greater(oldSchemaVersion, Config::DATABASE_SCHEMA_VERSION))
        return Log::Warning("Old schema version is larger than current schema version.");
    for (const MigrationStep& step : MIGRATION_STEPS)
        if (oldSchemaVersion < step.version)
            RefuseLaterSlots(migration, oldSchemaVersion, step);
    for (const MigrationStep& step : MIGRATION_STEPS)
        if (oldSchemaVersion < step.version)
            Log::Info("Schema version below {} found", step.version);
    // Each record is written again whole, so that from now on it can be read strictly. One that cannot be read even
    // as an older record stays as it was, to be refused like any damaged slot, and keeps no other from the player.
    for (int number = 1; number <= GameStartInfo::SLOT_COUNT; ++number)
        try {
            const std::string key = GameStartInfo::SAVE_FILE_KEYS[number];
            auto slot = SaveFileModel::Find(migration, key, Archive::Kind::Record);
            if (!slot)
                continue;
            for (const MigrationStep& step : MIGRATION_STEPS)
                if (oldSchemaVersion < step.version)
                    step.apply(*slot, number);
            migration.Put(SaveFileModel::CLASS, key, engine::ToJson(*slot));
        } catch (const Database::Error&) {
            throw;
        } catch (const engine::FileError& failure) {
            Log::Warning("{}; left as it is", failure.what());
        }
    RewriteBestValues(migration);
}

void MenuDatabaseInterface::RewriteBestValues(Database& migration)
{
    const std::optional<std::string> body = migration.Find(BestValuesModel::CLASS, BestValuesModel::KEY);
    try {
        if (body) {
            auto best = engine::FromJson<BestValuesModel>(*body, BestValuesModel::KEY);
            migration.Put(BestValuesModel::CLASS, BestValuesModel::KEY, engine::ToJson(best));
        }
    } catch (const Database::Error&) {
        throw;
    } catch (const engine::FileError& failure) {
        // The game sets them aside when it next reads them.
        Log::Warning("{}; left as it is", failure.what());
    }
}

std::optional<SaveFileModel> MenuDatabaseInterface::FindSave(const std::string& saveName)
{
    return SaveFileModel::Find(database, saveName);
}

std::optional<SaveFileModel> MenuDatabaseInterface::FindInStartCopy(const std::string& saveName)
{
    const std::filesystem::path copy = StartCopy(Database::defaultConfiguration.file);
    // Before the first copy is kept there is nothing to look in, and trying would only warn of a missing file.
    std::error_code unknown;
    if (!exists(copy, unknown))
        return std::nullopt;
    try {
        Database copied({.file = copy, .schemaVersion = Config::DATABASE_SCHEMA_VERSION, .readOnly = true});
        return SaveFileModel::Find(copied, saveName);
    } catch (const engine::FileError& failure) {
        Log::Warning("{}", failure.what());
        return std::nullopt;
    }
}

void MenuDatabaseInterface::SetDamagedAside(const std::string& saveName)
{
    const std::optional<std::string> body = database.Find(SaveFileModel::CLASS, saveName);
    try {
        FindSave(saveName);
    } catch (const Database::Error&) {
        throw;
    } catch (const engine::FileError& failure) {
        // Beside the file, as a damaged file of settings is: it outlasts whatever becomes of the file.
        const std::filesystem::path& file = database.File();
        const std::string aside = engine::SetAsideName(
            (file.parent_path() / fmt::format("{}-{}.json", file.stem().string(), saveName)).string(),
            [](const std::string& name) { return std::filesystem::exists(name); });
        engine::ReplaceFile(aside, *body);
        Log::Warning("{}; set aside as {}", failure.what(), aside);
    }
}

void MenuDatabaseInterface::DeleteSave(const std::string& saveName)
{
    try {
        database.Write([&] {
            SetDamagedAside(saveName);
            database.Remove(SaveFileModel::CLASS, saveName);
        });
    } catch (const engine::FileError& failure) {
        Log::Error("The save could not be deleted: {}", failure.what());
    }
    slotsChanged.Raise();
}

bool MenuDatabaseInterface::BringBack(const std::string& saveName)
{
    std::optional<SaveFileModel> copied = FindInStartCopy(saveName);
    try {
        if (!copied)
            throw engine::FileError("the copy of an earlier start no longer holds it whole");
        database.Write([&] {
            SetDamagedAside(saveName);
            database.Put(SaveFileModel::CLASS, saveName, engine::ToJson(*copied));
        });
    } catch (const engine::FileError& failure) {
        Log::Error("{} could not be brought back: {}", saveName, failure.what());
        return false;
    }
    Log::Info("{} brought back from the copy of an earlier start, at day {}", saveName, copied->timeModel.day);
    slotsChanged.Raise();
    return true;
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
