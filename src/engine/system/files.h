#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane::engine {

/// A file that cannot be used. Its text is one plain line that names the file and the reason.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where an asset lies, whatever the working directory: beside the program, or where it was installed.
std::filesystem::path AssetPath(std::string_view relative);

/// Throws FileError.
std::string ReadFile(const std::filesystem::path& file);
/// Leaves either the old contents or the new, whenever the process dies. Throws FileError.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents);
/// The name under which a damaged `name` is set aside, the first of `NAME.damaged`, `NAME.damaged-2` and on that is
/// not `isTaken`, so that no copy set aside before is ever written over.
std::string SetAsideName(std::string_view name, const std::function<bool(const std::string&)>& isTaken);
/// Renames a damaged file so that a fresh one can take its place, and warns of it. Each copy set aside is kept:
/// `NAME.damaged`, then `NAME.damaged-2` and on. Returns the copy's name.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view reason);

} // namespace corvane::engine
