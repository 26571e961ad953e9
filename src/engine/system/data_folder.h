#pragma once

#include "engine/system/files.h"

#include <filesystem>
#include <string_view>

namespace corvane::engine {

/// The folder of a player's files, held by one process at a time.
class DataFolder {
public:
    /// There is no folder, or it cannot be made or written.
    struct Unusable : FileError {
        using FileError::FileError;
    };
    /// Another process holds it.
    struct InUse : FileError {
        using FileError::FileError;
    };

    /// Makes the folder if need be. Throws Unusable or InUse.
    explicit DataFolder(std::filesystem::path folder);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// Where this user keeps the data of `program`. Throws Unusable.
    static std::filesystem::path DefaultFor(std::string_view program);

    std::filesystem::path operator/(std::string_view fileName) const { return path / fileName; }

private:
    std::filesystem::path path;
    int descriptor = -1;
};

/// A fresh folder that is removed with everything in it.
struct TemporaryFolder {
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::filesystem::path path;
};

} // namespace corvane::engine
