#include "engine/data/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace corvane::engine {

namespace {

/// Long enough for a passing reader, short enough not to be felt.
constexpr int BUSY_MILLISECONDS = 100;

} // namespace

Database::Database(const Configuration& configuration) : file(configuration.file), connection(nullptr, &sqlite3_close)
{
    std::error_code isAbsent;
    const bool isNew = file_size(file, isAbsent) == 0 || isAbsent;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    if (result != SQLITE_OK)
        Fail(sqlite3_errmsg(opened));
    sqlite3_busy_timeout(opened, BUSY_MILLISECONDS);
    Execute("PRAGMA synchronous = FULL");

    const int storedVersion = std::stoi(Execute("PRAGMA user_version").value());
    if (Execute("PRAGMA quick_check") != "ok")
        Fail("the file is damaged");
    // A first start that was killed leaves pages that SQLite has just rolled back.
    if (isNew || Execute("PRAGMA page_count") == "0") {
        Write([&] {
            Execute("CREATE TABLE records (class TEXT, key TEXT, body TEXT NOT NULL, PRIMARY KEY (class, key))");
            Execute(fmt::format("PRAGMA user_version = {}", configuration.schemaVersion));
        });
    } else if (!Execute("SELECT name FROM sqlite_master WHERE name = 'records'")) {
        Fail("the file holds no saved games");
    } else if (storedVersion != configuration.schemaVersion) {
        Upgrade(configuration, storedVersion);
    }
}

void Database::Upgrade(const Configuration& configuration, int storedVersion)
{
    Write([&] {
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
        Execute(fmt::format("PRAGMA user_version = {}", configuration.schemaVersion));
    });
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

std::optional<std::string> Database::Execute(const std::string& sql, std::initializer_list<std::string_view> parameters)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        Fail(sqlite3_errmsg(connection.get()));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, &sqlite3_finalize);
    for (int position = 1; const std::string_view parameter : parameters)
        sqlite3_bind_text64(prepared, position++, parameter.data(), parameter.size(), SQLITE_STATIC, SQLITE_UTF8);

    const int result = sqlite3_step(prepared);
    if (result == SQLITE_DONE)
        return std::nullopt;
    if (result != SQLITE_ROW)
        Fail(sqlite3_errmsg(connection.get()));
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, 0));
    return bytes ? std::string(bytes, sqlite3_column_bytes(prepared, 0)) : std::string();
}

void Database::Fail(std::string_view problem) const
{
    throw Error(fmt::format("{}: {}", file.string(), problem));
}

} // namespace corvane::engine
