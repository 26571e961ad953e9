#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// Code points as they are drawn one at a time: a letter and its marks as one where they have a form of their own,
/// and Arabic letters in the forms that join them to their neighbours.
std::u32string ToLetterForms(std::string_view text);
/// Where the letters of one line go, from left to right: each run of right-to-left letters is turned round, with its
/// brackets mirrored. Each entry is a letter's place in `line` and what is drawn there. Empty where nothing changes.
std::vector<std::pair<std::size_t, char32_t>> ToReadingOrder(const std::u32string& line);

} // namespace corvane::engine
