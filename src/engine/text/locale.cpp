/*
 * Converts text between UTF-8, ICU's UTF-16 strings and code points, and prepares it for drawing
 * letter by letter. ToLetterForms works on a whole text in the order of writing and picks the
 * forms to draw; ToReadingOrder then rearranges one finished line of them, so it has to come after
 * line breaking. Nothing here keeps state between calls. ICU failures are not reported: the two
 * drawing steps fall back on the text as it stood before the step that failed.
 */
#include "engine/text/locale.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <memory>

namespace corvane::engine {

namespace {

/// Hebrew, Arabic and the scripts after them begin here.
constexpr char32_t FIRST_RIGHT_TO_LEFT = 0x590;
constexpr char32_t FIRST_ARABIC = 0x600;
constexpr char32_t LAST_ARABIC = 0x6FF;

std::string Narrow(const icu::UnicodeString& text)
{
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::u32string Widen(const icu::UnicodeString& units)
{
    std::u32string codePoints;
    // moveIndex32 steps over a surrogate pair as one: "a" and U+1F600 together have length 3, and
    // `i` goes 0, 1, 3.
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1))
        codePoints += static_cast<char32_t>(units.char32At(i));
    return codePoints;
}

icu::UnicodeString JoinedArabic(const icu::UnicodeString& text)
{
    // The text is in the order in which it was written, and may shrink: both are ICU's defaults.
    constexpr std::uint32_t OPTIONS = U_SHAPE_LETTERS_SHAPE;
    UErrorCode status = U_ZERO_ERROR;
    // getBuffer opens this string for writing, with one unit to spare for a terminator. It cannot
    // be used as text until releaseBuffer has set its length, which is why that is called on
    // failure too.
    icu::UnicodeString joined;
    // A ligature only ever shortens the text.
    const int32_t length = u_shapeArabic(text.getBuffer(), text.length(), joined.getBuffer(text.length() + 1),
                                         text.length() + 1, OPTIONS, &status);
    joined.releaseBuffer(U_SUCCESS(status) ? length : 0);
    return U_SUCCESS(status) ? joined : text;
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
    // Without a formatter the text, and so the result, stays empty. UDate counts milliseconds as a
    // double, hence the floating duration.
    if (format)
        format->format(std::chrono::duration<UDate, std::milli>(moment.time_since_epoch()).count(), text);
    // Nor do they have the narrow space that comes before "AM".
    return Narrow(text.findAndReplace(u"\u202F", u" "));
}

std::string ToUpper(std::string_view text)
{
    // The root locale makes the result independent of the system: under Turkish rules "i" would
    // become a dotted capital. The text may grow, as "ß" becomes "SS".
    return Narrow(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

std::u32string ToCodePoints(std::string_view text)
{
    return Widen(icu::UnicodeString::fromUTF8(text));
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

std::u32string ToLetterForms(std::string_view text)
{
    // ASCII has nothing to compose or join. The cast matters where char is signed: the byte 0xC3
    // would be negative there and pass for plain.
    const bool isPlain = std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (isPlain)
        return ToCodePoints(text);
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    // Composing turns "e" followed by U+0301 into the single letter U+00E9.
    if (const icu::Normalizer2* composer = icu::Normalizer2::getNFCInstance(status); U_SUCCESS(status))
        if (icu::UnicodeString composed = composer->normalize(units, status); U_SUCCESS(status))
            units = std::move(composed);
    std::u32string letters = Widen(units);
    const auto isArabic = [](char32_t letter) { return letter >= FIRST_ARABIC && letter <= LAST_ARABIC; };
    return std::ranges::any_of(letters, isArabic) ? Widen(JoinedArabic(units)) : letters;
}

// For "a", a space and two Hebrew letters the places come out as 0, 1, 3, 2.
std::vector<std::pair<std::size_t, char32_t>> ToReadingOrder(const std::u32string& line)
{
    // Just a cheap first test: an ellipsis, U+2026, gets past it too, and the direction that ICU
    // finds below settles the matter.
    if (std::ranges::none_of(line, [](char32_t letter) { return letter >= FIRST_RIGHT_TO_LEFT; }))
        return {};
    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(line.data()), static_cast<int32_t>(line.size()));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_open(), &ubidi_close);
    // ICU keeps a pointer to the text, not a copy, so `units` has to outlive `bidi`.
    ubidi_setPara(bidi.get(), units.getBuffer(), units.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    if (U_FAILURE(status) || ubidi_getDirection(bidi.get()) == UBIDI_LTR)
        return {};
    std::vector<int32_t> logicalOf(static_cast<std::size_t>(units.length()));
    ubidi_getVisualMap(bidi.get(), logicalOf.data(), &status);
    if (U_FAILURE(status))
        return {};

    // The map counts UTF-16 units, and a letter beyond the first plane takes two.
    std::vector<std::size_t> letterOf;
    // For U+1F600 followed by "a" this gives 0, 0, 1.
    for (std::size_t letter = 0; letter < line.size(); ++letter)
        letterOf.insert(letterOf.end(), line[letter] > 0xFFFF ? 2 : 1, letter);
    std::vector<std::pair<std::size_t, char32_t>> order;
    for (const int32_t unit : logicalOf) {
        const std::size_t letter = letterOf[static_cast<std::size_t>(unit)];
        // Both halves of a pair lead to the same letter and end up side by side, so the second is
        // dropped.
        if (!order.empty() && order.back().first == letter)
            continue;
        const bool isTurned = (ubidi_getLevelAt(bidi.get(), unit) & 1) != 0;
        order.emplace_back(letter, isTurned ? static_cast<char32_t>(u_charMirror(static_cast<UChar32>(line[letter])))
                                            : line[letter]);
    }
    return order;
}

} // namespace corvane::engine
