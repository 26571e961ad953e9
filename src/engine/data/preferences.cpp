/*
 * Keeps numbers in one JSON object in memory, which the setters change and mark as changed. Open
 * replaces that object from a file and remembers the path; Save writes back to that path, so
 * changes made before any Open reach no file.
 */
#include "engine/data/preferences.h"

#include "engine/system/files.h"
#include "engine/system/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace corvane::engine::Preferences {

namespace {

constexpr double LARGEST_VALUE = 1e9;

std::filesystem::path openFile;
nlohmann::json values = nlohmann::json::object();
bool hasChanged = false;

double Get(std::string_view key, double fallback)
{
    const auto found = values.find(key);
    if (found == values.end() || !found->is_number())
        return fallback;
    // The bound lies within the range of int, so GetInt can cast even a huge stored number.
    return std::clamp(found->get<double>(), -LARGEST_VALUE, LARGEST_VALUE);
}

void Set(std::string_view key, const nlohmann::json& value)
{
    // A missing key is first created as null, which differs from any number, so a new key counts
    // as a change.
    hasChanged |= std::exchange(values[key], value) != value;
}

} // namespace

bool Open(const std::filesystem::path& file)
{
    openFile = file;
    values = nlohmann::json::object();
    hasChanged = false;
    if (!exists(file))
        return true;
    try {
        // Without exceptions, malformed text parses to a discarded value, which is no object and
        // so fails the same test.
        nlohmann::json stored = nlohmann::json::parse(ReadFile(file), nullptr, false);
        if (!stored.is_object())
            throw FileError(file.string() + " is damaged");
        values = std::move(stored);
        return true;
    } catch (const FileError& failure) {
        SetAside(file, failure.what());
        return false;
    }
}

void Save()
{
    if (!hasChanged || openFile.empty())
        return;
    try {
        ReplaceFile(openFile, values.dump(2) + '\n');
        // Cleared only after the write succeeded, so a failed one is tried again at the next Save.
        hasChanged = false;
    } catch (const FileError& failure) {
        Log::Error("{}", failure.what());
    }
}

bool Has(std::string_view key)
{
    return values.contains(key);
}

float GetFloat(std::string_view key, float fallback)
{
    return static_cast<float>(Get(key, fallback));
}

int GetInt(std::string_view key, int fallback)
{
    return static_cast<int>(Get(key, fallback));
}

void SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void SetInt(std::string_view key, int value)
{
    Set(key, value);
}

} // namespace corvane::engine::Preferences
