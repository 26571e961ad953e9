#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace corvane::engine {

/// The code of the system's language, such as "en"; empty if it names none.
std::string SystemLanguage();

/// A moment as the player's clock shows it: "26 Dec 2026, 14:05" in the manner of the system's locale.
std::string FormatDateTime(std::chrono::system_clock::time_point moment);

// These work on UTF-8.
std::string ToUpper(std::string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(const std::u32string& codePoints);
/// Code points, which is also what Label::visibleCharacters counts.
int CountCharacters(std::string_view text);

} // namespace corvane::engine
