/*
 * Looks up a key in one string table and fills in up to two values, each passed as both text and
 * number. The table is static and chosen on first use, so a later change of system language has no
 * effect on it.
 */
#include "core/text/localisation_manager.h"

#include "engine/system/files.h"
#include "engine/text/locale.h"
#include "engine/text/string_table.h"

namespace corvane {

namespace {

engine::StringTable& TableOfSystemLanguage()
{
    const std::string language = engine::SystemLanguage();
    // Without the test for empty, the path would name the text folder itself, not a language.
    const bool isTranslated = !language.empty() && exists(engine::AssetPath("text/" + language));
    static engine::StringTable table(engine::AssetPath("text/" + (isTranslated ? language : "en")));
    return table;
}

} // namespace

// The number is cut towards zero, so 42.9 counts as 42.
TextValue::TextValue(float value) : text(fmt::format("{:.7g}", value)), number(static_cast<int>(value)) {}

LocalisationManager::LocalisationManager() : table(TableOfSystemLanguage()) {}

std::string LocalisationManager::RetrieveString(std::string_view id, const TextValue& value1, const TextValue& value2)
{
    if (auto text = table.Format(id, {value1.text, value2.text, value1.number, value2.number}))
        return std::move(*text);
    Log::Error("Could not retrieve localized string");
    Log::Info("Its key was \"{}\"", id);
    return {};
}

std::string Text(std::string_view id, const TextValue& value1, const TextValue& value2)
{
    return LocalisationManager::Instance()->RetrieveString(id, value1, value2);
}

} // namespace corvane
