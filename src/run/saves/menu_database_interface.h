#pragma once

#include "core/singleton.h"
#include "engine/data/database.h"

namespace corvane {

struct SaveFileModel;

/// The main menu's way to the saves. Making it opens the default database, migrating an older file, and throws
/// FileError if that cannot be used, or if it is empty beside a copy. The first time in a start that every slot of
/// the file reads, and it still holds every slot of the copy from an earlier start, it keeps a new copy.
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

    /// Nothing for an empty slot. One that cannot be read throws FileError.
    std::optional<SaveFileModel> FindSave(const std::string& saveName);
    /// The slot as the copy of an earlier start holds it, if that reads whole.
    static std::optional<SaveFileModel> FindInStartCopy(const std::string& saveName);
    /// A slot that cannot be read is kept beside the file, as `corvane-save1.json.damaged` for `corvane.db`, then
    /// `corvane-save1.json.damaged-2` and on. A failure is logged, and leaves the record where it is.
    void DeleteSave(const std::string& saveName);
    /// Puts the slot of the copy of an earlier start in the place of one that cannot be read, which is kept as a
    /// deleted one is. A failure is logged, and changes nothing.
    bool BringBack(const std::string& saveName);
    // A failure is logged, and leaves the record where it is.
    void OnWipeHighscores();

    /// A slot was deleted or brought back: the menu reads its slots again.
    Event<> slotsChanged;

private:
    static void RewriteBestValues(engine::Database& migration);
    /// If the slot cannot be read, its body is kept under the next free name beside it.
    void SetDamagedAside(const std::string& saveName);

    void KeepCopy();

    /// Once a start.
    static inline bool isCopyDue = false;
    engine::Database database;
};

} // namespace corvane
