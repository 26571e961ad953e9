#pragma once

#include <filesystem>
#include <string_view>

/// The player's settings: numbers under keys. Until a file is opened they are only kept in memory.
namespace corvane::engine::Preferences {

/// Forgets every value and reads `file`, if there is one. A damaged file is set aside with a warning, and then
/// the settings are reset: false says so.
bool Open(const std::filesystem::path& file);
/// Writes the file if anything changed. A failure is logged.
void Save();

bool Has(std::string_view key);
/// A value that is missing or no number reads as `fallback`.
float GetFloat(std::string_view key, float fallback);
int GetInt(std::string_view key, int fallback);
void SetFloat(std::string_view key, float value);
void SetInt(std::string_view key, int value);

} // namespace corvane::engine::Preferences
