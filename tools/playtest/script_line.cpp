/*
 * Holds a view of what is left of one line, and each read cuts its word off the front along with
 * the spaces behind it. The text is not copied, so it must outlive the object.
 */
#include "script_line.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace corvane::playtest {

namespace {

constexpr std::string_view SPACES = " \t\r";
constexpr float LARGEST_NUMBER = 1e7f;

} // namespace

// In a blank line nothing is found, and npos + 1 wraps to 0, which leaves an empty view.
ScriptLine::ScriptLine(std::string_view text) : rest(text.substr(0, text.find_last_not_of(SPACES) + 1))
{
    SkipSpaces();
}

std::string ScriptLine::Word()
{
    if (AtEnd())
        throw std::runtime_error("the line ends too early");
    std::size_t end = 0;
    // A backslash skips the character after it, so an escaped quote does not end the text.
    if (rest.starts_with('"'))
        for (end = 1; end < rest.size() && rest[end] != '"'; ++end)
            end += rest[end] == '\\';
    std::string word(rest.substr(0, rest.find_first_of(SPACES, end)));
    rest.remove_prefix(word.size());
    SkipSpaces();
    return word;
}

float ScriptLine::Number()
{
    const std::string word = Word();
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The word must be used up, so 12px fails; the negated comparison also refuses nan.
    if (error != std::errc() || *end != '\0' || !(std::abs(number) <= LARGEST_NUMBER))
        throw std::runtime_error("\"" + word + "\" is no usable number");
    return number;
}

float ScriptLine::PositiveNumber()
{
    const float number = Number();
    if (number < 0)
        throw std::runtime_error("the number must not be negative");
    return number;
}

std::string ScriptLine::Rest()
{
    return std::string(std::exchange(rest, {}));
}

void ScriptLine::ExpectEnd() const
{
    if (!AtEnd())
        throw std::runtime_error("\"" + std::string(rest) + "\" is more than the line takes");
}

void ScriptLine::SkipSpaces()
{
    rest.remove_prefix(std::min(rest.find_first_not_of(SPACES), rest.size()));
}

} // namespace corvane::playtest
