#pragma once

#include "core/singleton.h"
#include "engine/data/database.h"

namespace corvane {

struct SaveFileModel;

/// The main menu's way to the saves. Making it opens the default database, migrating an older file, and throws
/// FileError if that cannot be used. The first time in a start that every slot of the file reads, it keeps a copy.
class MenuDatabaseInterface : public Singleton<MenuDatabaseInterface> {
public:
    MenuDatabaseInterface();

    /// Makes `file`, with this game's schema and migration, the database that every scene opens.
    static void Configure(const std::filesystem::path& file);
    /// The copies of `file` to go back to: the one from the last start at which it was whole, and the one from
    /// before it was last brought up to date by a newer version of the game.
    static std::filesystem::path StartCopy(const std::filesystem::path& file);
    static std::filesystem::path MigrationCopy(const std::filesystem::path& file);
    /// Fills in what the slots and the best values of an older file lack, and writes them again whole.
    static void Migrate(engine::Database& migration, int oldSchemaVersion);

    /// Nothing for an empty slot. One that cannot be read throws FileError, and can only be deleted.
    std::optional<SaveFileModel> FindSave(const std::string& saveName);
    // A failure is logged, and leaves the record where it is.
    void DeleteSave(const std::string& saveName);
    void OnWipeHighscores();

    /// The menu reads its slots again.
    Event<> saveDeleted;

private:
    static void RewriteBestValues(engine::Database& migration);

    void KeepCopy();

    /// Once a start.
    static inline bool isCopyDue = false;
    engine::Database database;
};

} // namespace corvane
