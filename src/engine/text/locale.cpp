#include "engine/text/locale.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>

#include <memory>

namespace corvane::engine {

namespace {

std::string Narrow(const icu::UnicodeString& text)
{
    std::string bytes;
    return text.toUTF8String(bytes);
}

} // namespace

std::string SystemLanguage()
{
    return icu::Locale::getDefault().getLanguage();
}

std::string FormatDateTime(std::chrono::system_clock::time_point moment)
{
    // The digits and month names of other languages may be missing from the typefaces.
    const icu::Locale locale = SystemLanguage() == "en" ? icu::Locale::getDefault() : icu::Locale::getUK();
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort, locale));
    icu::UnicodeString text;
    if (format)
        format->format(std::chrono::duration<UDate, std::milli>(moment.time_since_epoch()).count(), text);
    // Nor do they have the narrow space that comes before "AM".
    return Narrow(text.findAndReplace(u"\u202F", u" "));
}

std::string ToUpper(std::string_view text)
{
    return Narrow(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

std::u32string ToCodePoints(std::string_view text)
{
    const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    std::u32string codePoints;
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1))
        codePoints += static_cast<char32_t>(units.char32At(i));
    return codePoints;
}

std::string ToUtf8(const std::u32string& codePoints)
{
    icu::UnicodeString units;
    for (const char32_t codePoint : codePoints)
        units.append(static_cast<UChar32>(codePoint));
    return Narrow(units);
}

int CountCharacters(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(text).countChar32();
}

} // namespace corvane::engine
