/*
 * Compares one value of the survey's state with a wanted one. The constructor rejects unknown
 * operators up front; each Holds call takes a fresh state and leaves what it found for the failure
 * message.
 */
#include "condition.h"

#include "survey.h"

namespace corvane::playtest {

using nlohmann::json;

namespace {

const std::map<std::string, std::function<bool(const json&, const json&)>> COMPARISONS = {
    {"==", std::equal_to()},   {"!=", std::not_equal_to()}, {"<", std::less()},
    {"<=", std::less_equal()}, {">", std::greater()},       {">=", std::greater_equal()}};

} // namespace

Condition::Condition(const std::string& pointer, std::string comparison, const std::string& value)
    : pointer(pointer), comparison(std::move(comparison)), wanted(json::parse(value, nullptr, false))
{
    if (!COMPARISONS.contains(this->comparison))
        throw std::runtime_error("\"" + this->comparison + "\" is no comparison");
    // Text that is no JSON, such as a bare word, is wanted as a string.
    if (wanted.is_discarded())
        wanted = value;
}

bool Condition::Holds()
{
    // Only a pointer into the save asks for it, since State then parses the whole body.
    const json state = State(pointer.to_string().starts_with("/save"));
    if (!state.contains(pointer)) {
        found = json::value_t::discarded;
        return false;
    }
    found = state[pointer].is_array() ? json(state[pointer].size()) : state[pointer];
    // JSON would order any two values, and so let `null < 5` pass.
    const bool isOrdering = comparison != "==" && comparison != "!=";
    return (!isOrdering || (found.is_number() && wanted.is_number())) && COMPARISONS.at(comparison)(found, wanted);
}

} // namespace corvane::playtest
