#pragma once

#include "core/singleton.h"

#include <string>

namespace corvane {

namespace engine {
class StringTable;
}

/// Something to insert into a text as {value1} or {value2}. A whole number also arrives as {num1} or {num2},
/// so that the text can choose its plural by it.
struct TextValue {
    TextValue() = default;
    TextValue(std::string text) : text(std::move(text)) {}
    TextValue(const char* text) : text(text) {}
    TextValue(int number) : text(std::to_string(number)), number(number) {}
    /// With as few digits as say it: "42.5", "6".
    TextValue(float value);

    std::string text;
    int number = 0;
};

/// Finds the player's texts by key, in the system's language if there is a table for it and else in English.
/// It outlasts scenes. A lookup that fails logs an error and gives the empty text.
class LocalisationManager : public Singleton<LocalisationManager> {
public:
    LocalisationManager();

    std::string RetrieveString(std::string_view id, const TextValue& value1 = {}, const TextValue& value2 = {});
    std::string RetrievePluralisedString(std::string_view id, int num1, int num2)
    {
        return RetrieveString(id, num1, num2);
    }

private:
    engine::StringTable& table;
};

/// The short way to LocalisationManager::RetrieveString.
std::string Text(std::string_view id, const TextValue& value1 = {}, const TextValue& value2 = {});

} // namespace corvane
