#pragma once

#include "engine/system/files.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace corvane::engine {

/// A file of records: JSON bodies under a class name and a key. Every failure throws Error, and leaves the file
/// as it was.
class Database {
public:
    struct Error : FileError {
        using FileError::FileError;
    };

    struct Configuration {
        std::filesystem::path file;
        int schemaVersion;
        /// Called with the stored version when it is another, inside the transaction that then raises it.
        std::function<void(Database&, int)> migrate;
        /// Where the file is copied before a migration rewrites it. Without a name, nowhere. A migration that
        /// changes no record leaves a copy that is there as it was.
        std::filesystem::path copyBeforeMigration;
        /// Only to be read, as a copy is: a file that is missing, empty or of another version is refused.
        bool readOnly;
    };

    /// Creates the file if there is none or it is empty. One that is damaged, foreign, of a newer version or that
    /// may not be written is refused untouched.
    explicit Database(const Configuration& configuration);

    std::optional<std::string> Find(std::string_view recordClass, std::string_view key);
    void Put(std::string_view recordClass, std::string_view key, std::string_view body);
    void Remove(std::string_view recordClass, std::string_view key);
    /// All that `changes` does reaches the disk together, or none of it.
    void Write(const std::function<void()>& changes);
    /// Whether the body of that record has a value under its top-level `property` that is neither null nor empty
    /// text. False for a body that is no JSON object.
    bool Holds(std::string_view recordClass, std::string_view key, std::string_view property);
    /// Writes a copy of the whole file, as it stands, to `copy`. A copy that was there stays until the new one is
    /// whole.
    void CopyTo(const std::filesystem::path& copy);
    const std::filesystem::path& File() const { return file; }

    /// What the scenes open.
    static inline Configuration defaultConfiguration;

private:
    /// Runs one statement with bound parameters, and returns the first value of its first row.
    std::optional<std::string> Execute(const std::string& sql, std::initializer_list<std::string_view> parameters = {});
    void Upgrade(const Configuration& configuration, int storedVersion);
    void Migrate(const Configuration& configuration, int storedVersion);
    /// Throws Error, and leaves no draft behind.
    void WriteCopy(const std::filesystem::path& draft);
    void PlaceCopy(const std::filesystem::path& draft, const std::filesystem::path& copy) const;
    /// Keeps the records as they stand, inside the transaction under way.
    void Remember();
    /// Whether the records differ from what Remember kept, which is then forgotten.
    bool HasChanged();
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with what SQLite's last failure on `with` means, and logs its own words.
    [[noreturn]] void FailOn(sqlite3* with) const;

    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace corvane::engine
