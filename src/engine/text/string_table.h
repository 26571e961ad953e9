#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace corvane::engine {

/// The texts of one language: ICU message patterns under keys, which take {value1}, {value2}, {num1} and {num2}.
class StringTable {
public:
    /// What is inserted is only ever data, whatever characters it holds.
    struct Arguments {
        std::string value1;
        std::string value2;
        int num1 = 0;
        int num2 = 0;
    };

    /// Reads every JSON file of `folder`, which is named after its language. Throws FileError.
    explicit StringTable(const std::filesystem::path& folder);
    ~StringTable();

    /// Nothing for an unknown key or a pattern that cannot be formatted.
    std::optional<std::string> Format(std::string_view key, const Arguments& arguments);
    const std::map<std::string, std::string, std::less<>>& Patterns() const { return patterns; }

private:
    struct Formats;

    std::map<std::string, std::string, std::less<>> patterns;
    std::unique_ptr<Formats> formats;
};

} // namespace corvane::engine
