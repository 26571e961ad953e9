#pragma once

#include <nlohmann/json.hpp>

namespace corvane::playtest {

/// A test of the state: `/save/timeModel/day >= 2`. An array counts as its length.
class Condition {
public:
    /// `value` is JSON, or else a bare text. Throws std::runtime_error for a bad pointer or operator.
    Condition(const std::string& pointer, std::string comparison, const std::string& value);

    bool Holds();
    /// What the last test found at the pointer.
    std::string Found() const { return found.is_discarded() ? "nothing" : found.dump(); }

private:
    nlohmann::json::json_pointer pointer;
    std::string comparison;
    nlohmann::json wanted;
    nlohmann::json found;
};

} // namespace corvane::playtest
