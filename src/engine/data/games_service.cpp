#include "engine/data/games_service.h"

#include "engine/data/archive.h"
#include "engine/system/log.h"

#include <algorithm>

namespace corvane::engine::GamesService {

namespace {

Known known;

/// Refuses a name that the service does not know, which would be lost when the file is next written.
bool IsKnown(std::span<const std::string_view> names, std::string_view name)
{
    return names.empty() || std::ranges::find(names, name) != names.end();
}

void RequireKnown(const Archive& archive, std::string_view property, std::string_view name,
                  std::span<const std::string_view> names)
{
    archive.Require(IsKnown(names, name), property, fmt::format("holds \"{}\", which the game does not know", name));
}

struct Standings {
    void Properties(Archive& archive)
    {
        archive("achievements", achievements);
        archive("leaderboards", leaderboards);
        // Progress is kept only once it has risen above nothing, and never beyond the goal; a score only once it
        // has risen above nothing.
        for (const auto& [achievement, progress] : achievements) {
            RequireKnown(archive, "achievements", achievement, known.achievements);
            archive.Require(!achievement.empty() && progress > 0 && progress <= 1, "achievements",
                            fmt::format("holds {} for \"{}\", which is no progress", progress, achievement));
        }
        for (const auto& [leaderboard, score] : leaderboards) {
            RequireKnown(archive, "leaderboards", leaderboard, known.leaderboards);
            archive.Require(!leaderboard.empty() && score > 0, "leaderboards",
                            fmt::format("holds {} for \"{}\", which is no score", score, leaderboard));
        }
    }

    std::map<std::string, float, std::less<>> achievements;
    std::map<std::string, std::int64_t, std::less<>> leaderboards;
};

std::filesystem::path openFile;
Standings standings;
bool hasChanged = false;

template <class Value>
Value Find(const std::map<std::string, Value, std::less<>>& values, std::string_view key)
{
    const auto found = values.find(key);
    return found == values.end() ? Value{} : found->second;
}

} // namespace

bool Open(const std::filesystem::path& file, Known knownNames)
{
    openFile = file;
    known = knownNames;
    standings = {};
    hasChanged = false;
    try {
        if (exists(file))
            // The game writes both lists and nothing else, so anything else is damage, and would be lost when
            // the file is next written.
            standings = FromJson<Standings>(ReadFile(file), file.string(), Archive::Kind::StrictRecord);
        return true;
    } catch (const FileError& failure) {
        SetAside(file, failure.what());
        return false;
    }
}

void Flush()
{
    if (!hasChanged || openFile.empty())
        return;
    try {
        ReplaceFile(openFile, ToJson(standings) + '\n');
        hasChanged = false;
    } catch (const FileError& failure) {
        Log::Error("{}", failure.what());
    }
}

bool IsUnlocked(std::string_view achievement)
{
    return Progress(achievement) >= 1;
}

void Unlock(std::string_view achievement)
{
    ReportProgress(achievement, 1, 1);
}

void ReportProgress(std::string_view achievement, float current, float goal)
{
    // Kept, the file would be set aside at the next start: the name belongs in the game's list.
    if (!IsKnown(known.achievements, achievement))
        return Log::Error("\"{}\" is no achievement that the game knows, so it is not kept", achievement);
    const float progress = Clamp01(current / goal);
    if (progress <= Progress(achievement))
        return;
    standings.achievements[std::string(achievement)] = progress;
    hasChanged = true;
    if (progress < 1)
        return;
    Log::Info("Achievement unlocked: {}", achievement);
    Flush();
}

float Progress(std::string_view achievement)
{
    return Find(standings.achievements, achievement);
}

void SubmitScore(std::string_view leaderboard, std::int64_t score)
{
    if (!IsKnown(known.leaderboards, leaderboard))
        return Log::Error("\"{}\" is no leaderboard that the game knows, so it is not kept", leaderboard);
    if (score <= BestScore(leaderboard))
        return;
    standings.leaderboards[std::string(leaderboard)] = score;
    hasChanged = true;
}

std::int64_t BestScore(std::string_view leaderboard)
{
    return Find(standings.leaderboards, leaderboard);
}

} // namespace corvane::engine::GamesService
