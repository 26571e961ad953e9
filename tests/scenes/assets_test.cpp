/*
 * Reads the game's own sources and data for quoted strings and checks that the assets they name
 * are there. QuotedTexts collects the strings line by line, and IsWhole sets aside those that are
 * only part of a name. The tests then pick out the strings shaped like text keys, sprites or clips
 * and look each up. A string that fits no such shape passes unchecked.
 */
#include "engine/graphics/sprite.h"
#include "engine/system/files.h"
#include "engine/text/string_table.h"
#include "scenes/game_data.h"
#include "support/stage_test.h"

#include <fstream>
#include <set>

namespace corvane::test {
namespace {

using engine::AssetPath;
using Assets = StageTest;
const std::filesystem::path SOURCES = CORVANE_SOURCE_DIR;

/// Every text between double quotes in the game's code and data, outside comments and includes.
std::set<std::string> QuotedTexts()
{
    std::set<std::string> texts;
    for (const char* folder : {"src", "assets/data"})
        for (const auto& file : std::filesystem::recursive_directory_iterator(SOURCES / folder)) {
            std::ifstream stream(file.is_regular_file() ? file.path() : "");
            for (std::string line; std::getline(stream, line);) {
                // A line that holds a comment is skipped whole, so a string in front of a trailing
                // comment is not collected.
                if (line.starts_with("#include") || line.find("// ") != std::string::npos)
                    continue;
                std::istringstream pieces(line);
                // The first read takes what lies before a quote and the second overwrites it with
                // what lies inside. From f("a", "b") this keeps a and b, then stops at the closing
                // bracket.
                for (std::string text; std::getline(pieces, text, '"') && std::getline(pieces, text, '"');)
                    texts.insert(text);
            }
        }
    return texts;
}

bool IsMadeOf(std::string_view text, std::string_view characters)
{
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

/// Whether a name is whole, and not a stem or a pattern that the code completes.
bool IsWhole(const std::string& name)
{
    // A stem such as "walk_" fails on its last character and a pattern with braces on the
    // character set. The set is tested first, because back() needs a text that is not empty.
    return IsMadeOf(name, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_./#") &&
           std::isalnum(name.back());
}

TEST_F(Assets, EveryDataFileIsSound)
{
    EXPECT_NO_THROW(ReadGameData());
}

TEST_F(Assets, EveryTextThatIsNamedExistsAndFormats)
{
    engine::StringTable table(AssetPath("text/en"));
    std::set<std::string> families;
    // A brace left in the result means a placeholder that the arguments did not fill.
    for (const auto& [key, pattern] : table.Patterns()) {
        for (const int number : {1, 2})
            EXPECT_THAT(table.Format(key, {"a", "b", number, number}),
                        testing::Optional(testing::AllOf(testing::Ne(""), testing::Not(testing::HasSubstr("{")))))
                << key;
        families.insert(key.substr(0, key.find('.')));
    }
    for (const std::string& text : QuotedTexts()) {
        // Only two shapes count as keys: four digits that start with 0, such as "0042", and dotted
        // names whose first part also begins a key in the table.
        const bool isNumbered = text.size() == 4 && text[0] == '0' && IsMadeOf(text, "0123456789");
        const bool isDotted = IsWhole(text) && !text.ends_with(".json") && text.find('.') != std::string::npos &&
                              families.contains(text.substr(0, text.find('.')));
        EXPECT_TRUE(!(isNumbered || isDotted) || table.Patterns().contains(text)) << "there is no text " << text;
    }
}

TEST_F(Assets, EverySpriteAndClipThatIsNamedExists)
{
    int checked = 0;
    for (const std::string& name : QuotedTexts()) {
        const std::size_t slash = name.find('/');
        // With a leading slash the folder name would be empty, and assets/art itself would pass
        // for the folder.
        if (!IsWhole(name) || slash == std::string::npos || slash == 0)
            continue;
        const std::string folder = name.substr(0, slash);
        if (is_directory(SOURCES / "assets/art" / folder)) {
            const bool isDrawing =
                name.find('#') == std::string::npos && exists(SOURCES / "assets/art" / (name + ".svg"));
            EXPECT_TRUE(isDrawing || Sprite::Exists(name) || Sprite::Exists(name + "_0"))
                << "there is no sprite " << name;
            ++checked;
        } else if (is_directory(SOURCES / "assets/sound" / folder)) {
            EXPECT_TRUE(exists(AssetPath("sound/" + name + ".wav"))) << "there is no clip " << name;
            ++checked;
        }
    }
    // Without this the test would pass if the filter came to match nothing.
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace corvane::test
