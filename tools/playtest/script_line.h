#pragma once

#include <string>
#include <string_view>

namespace corvane::playtest {

/// Takes the words off a line of a script. Whatever is wrong with them throws std::runtime_error.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool AtEnd() const { return rest.empty(); }
    bool IsNumberNext() const { return !AtEnd() && (rest[0] == '-' || (rest[0] >= '0' && rest[0] <= '9')); }
    /// Up to the next space, or a whole text in double quotes with its quotes.
    std::string Word();
    float Number();
    float PositiveNumber();
    std::string Rest();
    void ExpectEnd() const;

private:
    void SkipSpaces();

    std::string_view rest;
};

} // namespace corvane::playtest
