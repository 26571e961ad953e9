/*
 * Loads the patterns of one language into a single map and fills them in by key. The constructor
 * reads all the files up front, while Format compiles a pattern when its key is first asked for
 * and keeps the result. The patterns do not change after construction, so a compiled one never
 * goes stale.
 */
#include "engine/text/string_table.h"

#include "engine/data/archive.h"

#include <unicode/msgfmt.h>

#include <set>

namespace corvane::engine {

/// Patterns are compiled when they are first used.
struct StringTable::Formats {
    icu::Locale locale;
    std::map<std::string, icu::MessageFormat, std::less<>> compiled;
};

StringTable::StringTable(const std::filesystem::path& folder) : formats(std::make_unique<Formats>())
{
    // Tested first because the directory iterator would throw a filesystem_error in place of a
    // FileError.
    if (!is_directory(folder))
        throw FileError(folder.string() + ": there is no such folder");
    formats->locale = icu::Locale(folder.filename().c_str());
    // The set sorts the paths, so a clash of keys is reported for the same file whatever order the
    // system lists them in.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    for (const std::filesystem::path& file : files) {
        auto texts = FromJson<decltype(patterns)>(ReadFile(file), file.string(), Archive::Kind::Data);
        // merge moves over the keys that are new and leaves the others behind, so whatever remains
        // in `texts` is a duplicate.
        patterns.merge(texts);
        if (!texts.empty())
            throw FileError(file.string() + ": " + texts.begin()->first + " is in another file too");
    }
}

StringTable::~StringTable() = default;

std::optional<std::string> StringTable::Format(std::string_view key, const Arguments& arguments)
{
    const auto pattern = patterns.find(key);
    if (pattern == patterns.end())
        return std::nullopt;

    UErrorCode status = U_ZERO_ERROR;
    auto format = formats->compiled.find(key);
    if (format == formats->compiled.end()) {
        // A pattern that fails to compile is not remembered: each call tries it again and returns
        // nothing.
        const icu::MessageFormat fresh(icu::UnicodeString::fromUTF8(pattern->second), formats->locale, status);
        if (U_FAILURE(status))
            return std::nullopt;
        format = formats->compiled.emplace(key, fresh).first;
    }

    // Names and values are matched by position, so both arrays must keep the same order and
    // length.
    const std::array<icu::UnicodeString, 4> names = {u"value1", u"value2", u"num1", u"num2"};
    const std::array<icu::Formattable, 4> values = {icu::UnicodeString::fromUTF8(arguments.value1),
                                                    icu::UnicodeString::fromUTF8(arguments.value2), arguments.num1,
                                                    arguments.num2};
    icu::UnicodeString formatted;
    format->second.format(names.data(), values.data(), names.size(), formatted, status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::string text;
    return formatted.toUTF8String(text);
}

} // namespace corvane::engine
