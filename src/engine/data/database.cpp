#include "engine/data/database.h"

#include "engine/system/log.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace corvane::engine {

namespace {

/// Long enough for a passing reader, short enough not to be felt.
constexpr int BUSY_MILLISECONDS = 100;

/// A quick check does not hold the index of keys against the rows, and a key damaged there would hide its slot, so that
/// the next save wrote a new game beside it. So each row must also be found through the index.
constexpr const char* COUNT_ROWS_MISSING_FROM_INDEX =
    "SELECT count(*) FROM records AS row NOT INDEXED WHERE NOT EXISTS "
    "(SELECT 1 FROM records AS entry INDEXED BY sqlite_autoindex_records_1 "
    "WHERE entry.class = row.class AND entry.key = row.key)";

/// Where a copy is written before it takes the place of the one before it.
std::filesystem::path DraftOf(const std::filesystem::path& copy)
{
    return copy.string() + ".new";
}

/// What SQLite's last failure on `connection` means to a player. Its own words go to the log.
std::string Meaning(sqlite3* connection, const std::filesystem::path& file)
{
    const std::string_view said = connection ? sqlite3_errmsg(connection) : "out of memory";
    Log::Warning("{}: SQLite says: {}", file.string(), said);
    switch (connection ? sqlite3_errcode(connection) & 0xFF : SQLITE_NOMEM) {
    case SQLITE_FULL:
        return "the disk is full";
    case SQLITE_IOERR:
        return "the disk could not read or write it";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "the game may not write to it";
    case SQLITE_CANTOPEN:
        return "it cannot be opened";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "another program is using it";
    case SQLITE_NOMEM:
        return "there is not enough memory";
    case SQLITE_TOOBIG:
        return "a record is too large to be kept";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return "the file is damaged";
    default:
        break;
    }
    // What the file lacks of itself, as "no such index: ...", which only damage takes away.
    if (said.starts_with("no such "))
        return "the file is damaged: part of it is missing";
    return "the file cannot be used";
}

} // namespace

Database::Database(const Configuration& configuration) : file(configuration.file), connection(nullptr, &sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int access = configuration.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int result = sqlite3_open_v2(file.c_str(), &opened, access, nullptr);
    connection.reset(opened);
    if (result != SQLITE_OK)
        FailOn(opened);
    sqlite3_busy_timeout(opened, BUSY_MILLISECONDS);
    if (!configuration.readOnly)
        Execute("PRAGMA synchronous = FULL");

    // The first read rolls back what a killed process left half written, which after a first start is everything.
    const int storedVersion = std::stoi(Execute("PRAGMA user_version").value());
    if (Execute("PRAGMA quick_check") != "ok")
        Fail("the file is damaged");
    // SQLite only reads a file that it may not write, and the first save would fail hours into the game.
    if (!configuration.readOnly && sqlite3_db_readonly(opened, "main") == 1)
        Fail("the game may read the file but not write to it, so nothing could be saved");
    std::error_code unknown;
    if (file_size(file, unknown) == 0) {
        if (configuration.readOnly)
            Fail("the file is empty");
        Write([&] {
            Execute("CREATE TABLE records (class TEXT, key TEXT, body TEXT NOT NULL, PRIMARY KEY (class, key))");
            Execute(fmt::format("PRAGMA user_version = {}", configuration.schemaVersion));
        });
    } else if (Execute("PRAGMA page_count") == "0") {
        // SQLite takes a file shorter than its header for an empty database, and would write over it.
        Fail("the file is not a file of saved games");
    } else if (!Execute("SELECT name FROM sqlite_master WHERE name = 'records'")) {
        Fail("the file holds no saved games");
    } else if (Execute(COUNT_ROWS_MISSING_FROM_INDEX) != "0") {
        Fail("the file is damaged");
    } else if (storedVersion != configuration.schemaVersion) {
        if (configuration.readOnly)
            Fail(fmt::format("the file is of format {}, not {}", storedVersion, configuration.schemaVersion));
        Upgrade(configuration, storedVersion);
    }
}

void Database::Upgrade(const Configuration& configuration, int storedVersion)
{
    const std::filesystem::path& copy = configuration.copyBeforeMigration;
    const bool keepsCopy = storedVersion < configuration.schemaVersion && !copy.empty();
    if (keepsCopy)
        WriteCopy(DraftOf(copy));
    try {
        Write([&] {
            Remember();
            Migrate(configuration, storedVersion);
            const bool hasChanged = HasChanged();
            Execute(fmt::format("PRAGMA user_version = {}", configuration.schemaVersion));
            // Only a migration that goes through replaces the copy from before an earlier one, and only one that
            // changed something: the copy that is there may be all that holds the records as they were before.
            std::error_code unknown;
            if (keepsCopy && (hasChanged || !exists(copy, unknown)))
                PlaceCopy(DraftOf(copy), copy);
        });
    } catch (...) {
        std::error_code ignored;
        if (keepsCopy)
            remove(DraftOf(copy), ignored);
        throw;
    }
    std::error_code ignored;
    if (keepsCopy)
        remove(DraftOf(copy), ignored);
}

void Database::Remember()
{
    Execute("CREATE TEMP TABLE remembered AS SELECT class, key, body FROM records");
}

bool Database::HasChanged()
{
    const bool hasChanged = Execute("SELECT EXISTS (SELECT * FROM records EXCEPT SELECT * FROM remembered) OR "
                                    "EXISTS (SELECT * FROM remembered EXCEPT SELECT * FROM records)") == "1";
    Execute("DROP TABLE temp.remembered");
    return hasChanged;
}

void Database::Migrate(const Configuration& configuration, int storedVersion)
{
    try {
        if (configuration.migrate)
            configuration.migrate(*this, storedVersion);
    } catch (const Error&) {
        throw;
    } catch (const FileError& failure) {
        Fail(fmt::format("the file cannot be brought up to date: {}", failure.what()));
    }
    if (storedVersion > configuration.schemaVersion)
        Fail(fmt::format("the file is from a newer version of the game (format {}; this one reads up to {})",
                         storedVersion, configuration.schemaVersion));
}

std::optional<std::string> Database::Find(std::string_view recordClass, std::string_view key)
{
    return Execute("SELECT body FROM records WHERE class = ? AND key = ?", {recordClass, key});
}

void Database::Put(std::string_view recordClass, std::string_view key, std::string_view body)
{
    Execute("INSERT OR REPLACE INTO records (class, key, body) VALUES (?, ?, ?)", {recordClass, key, body});
}

void Database::Remove(std::string_view recordClass, std::string_view key)
{
    Execute("DELETE FROM records WHERE class = ? AND key = ?", {recordClass, key});
}

void Database::Write(const std::function<void()>& changes)
{
    Execute("BEGIN IMMEDIATE");
    try {
        changes();
        Execute("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, so this one may fail too.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool Database::Holds(std::string_view recordClass, std::string_view key, std::string_view property)
{
    // JSON's null and an absent property both extract as SQL's NULL.
    return Execute("SELECT 1 FROM records WHERE class = ? AND key = ? AND CASE WHEN json_valid(body) "
                   "THEN coalesce(json_extract(body, '$.\"' || ? || '\"'), '') != '' END",
                   {recordClass, key, property})
        .has_value();
}

void Database::CopyTo(const std::filesystem::path& copy)
{
    WriteCopy(DraftOf(copy));
    PlaceCopy(DraftOf(copy), copy);
}

void Database::WriteCopy(const std::filesystem::path& draft)
{
    std::error_code ignored;
    remove(draft, ignored);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> target(nullptr, &sqlite3_close);
    const auto fail = [&] {
        const std::string problem = fmt::format("no copy can be made: {}", Meaning(target.get(), draft));
        target.reset();
        remove(draft, ignored);
        Fail(problem);
    };

    sqlite3* opened = nullptr;
    const int result = sqlite3_open(draft.c_str(), &opened);
    target.reset(opened);
    if (result != SQLITE_OK)
        fail();
    // The copy goes through a journal of its own, so it is whole on the disk once this is done.
    sqlite3_backup* backup = sqlite3_backup_init(opened, "main", connection.get(), "main");
    if (!backup)
        fail();
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK)
        fail();
}

void Database::PlaceCopy(const std::filesystem::path& draft, const std::filesystem::path& copy) const
{
    std::error_code failure;
    rename(draft, copy, failure);
    if (failure)
        Fail(fmt::format("no copy can be kept as {}: {}", copy.string(), failure.message()));
}

std::optional<std::string> Database::Execute(const std::string& sql, std::initializer_list<std::string_view> parameters)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        FailOn(connection.get());
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, &sqlite3_finalize);
    for (int position = 1; const std::string_view parameter : parameters)
        sqlite3_bind_text64(prepared, position++, parameter.data(), parameter.size(), SQLITE_STATIC, SQLITE_UTF8);

    const int result = sqlite3_step(prepared);
    if (result == SQLITE_DONE)
        return std::nullopt;
    if (result != SQLITE_ROW)
        FailOn(connection.get());
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, 0));
    return bytes ? std::string(bytes, sqlite3_column_bytes(prepared, 0)) : std::string();
}

void Database::Fail(std::string_view problem) const
{
    throw Error(fmt::format("{}: {}", file.string(), problem));
}

void Database::FailOn(sqlite3* with) const
{
    Fail(Meaning(with, file));
}

} // namespace corvane::engine
