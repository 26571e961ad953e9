#pragma once

#include <filesystem>
#include <string>

namespace corvane {

/// What keeps the game from starting.
enum class StartFailure {
    /// The saved games cannot be opened: the file is damaged, foreign, of a newer version or cannot be brought up
    /// to date.
    Saves,
    /// The data folder cannot be made or written.
    Folder,
    /// Another copy of the game holds the data folder.
    SecondCopy,
};

/// What the window says. `reason` is the failure's one plain line; with the saves, the copies kept beside `file` are
/// named, with the way back to them.
std::string DescribeStartFailure(StartFailure failure, const std::string& reason, const std::filesystem::path& file);

/// Tells the player, in a window of its own, that the game cannot start and why. It returns when that has been
/// dismissed or has stood long enough to be read, or at once where no window can be opened. No other application may
/// exist meanwhile.
void ShowStartFailure(StartFailure failure, const std::string& reason, const std::filesystem::path& file = {});

} // namespace corvane
