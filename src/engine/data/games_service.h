#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

/// Achievements and leaderboards behind the calls that a store's service would take, kept in a local file.
/// An unlock is written at once; progress and scores wait for the next Flush.
namespace corvane::engine::GamesService {

/// What the service knows, as a store's would. An empty list allows any.
struct Known {
    std::span<const std::string_view> achievements;
    std::span<const std::string_view> leaderboards;
};

/// Forgets everything and reads `file`, if there is one. A damaged file, or one that holds anything that the game
/// does not write, is set aside with a warning, and then everything starts afresh: false says so.
bool Open(const std::filesystem::path& file, Known known = {});
/// Writes the file if anything changed. A failure is logged.
void Flush();

bool IsUnlocked(std::string_view achievement);
void Unlock(std::string_view achievement);
/// Progress never falls, and unlocks the achievement when it reaches the goal.
void ReportProgress(std::string_view achievement, float current, float goal);
/// From 0 to 1.
float Progress(std::string_view achievement);

/// A leaderboard keeps its highest score.
void SubmitScore(std::string_view leaderboard, std::int64_t score);
std::int64_t BestScore(std::string_view leaderboard);

} // namespace corvane::engine::GamesService
