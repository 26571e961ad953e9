/*
 * Carries values to and from JSON, with the same transfer function for both directions. With an
 * output set, each step appends to one text; otherwise each step checks the node that input points
 * at before it takes the value. An object runs from BeginObject through its members to End, a list
 * from BeginList through its elements to End. Every member or element is a child archive that
 * points back at its parent, from which a failure spells the whole path. A separate counter can
 * refuse a text with overlong lists before a document is built from it.
 */
#include "engine/data/archive.h"

#include "engine/system/log.h"

#include <fmt/compile.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace corvane::engine {

namespace {

/// No quantity of a game comes near this, and sums of such numbers still fit an int.
constexpr double LARGEST_NUMBER = 1e9;

template <class Number>
void AppendNumber(std::string& output, Number value)
{
    // Nothing checks the bounds while formatting, so the buffer has to hold the longest number: an
    // int64 takes up to 20 characters, a float fewer.
    std::array<char, 32> digits{};
    output.append(digits.data(), fmt::format_to(digits.data(), FMT_COMPILE("{}"), value));
}

void AppendString(std::string& output, std::string_view text)
{
    // Text that needs no escaping is copied straight. The rest goes through the library, which
    // escapes it and replaces malformed UTF-8 instead of throwing.
    const bool isPlain =
        std::ranges::all_of(text, [](unsigned char c) { return c >= ' ' && c < 127 && c != '"' && c != '\\'; });
    if (isPlain)
        output.append(1, '"').append(text).append(1, '"');
    else
        output += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Separate(std::string& output)
{
    // An opening bracket at the end means that this is the first entry. No finished value can be
    // mistaken for one, as even a text ends in its quote.
    if (output.back() != '{' && output.back() != '[')
        output += ',';
}

// Adds the property names and no fields, so that these keys can be copied back into plain ones
// without loss.
struct GradientKey : Gradient::Key {
    void Properties(Archive& archive)
    {
        archive("time", time);
        archive("colour", colour);
    }
};

} // namespace

void Archive::Read(std::string_view text, std::string_view documentName, Kind kind,
                   const std::function<void(Archive&)>& transfer)
{
    Archive archive;
    archive.kind = kind;
    archive.label = documentName;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& failure) {
        const std::string_view message = failure.what();
        const std::string_view detail = message.substr(message.find("] ") + 2);
        archive.Fail(fmt::format("is not valid JSON ({})", detail.substr(0, detail.find(':'))));
    }
    if (document.is_null())
        archive.Fail("is empty");
    archive.input = &document;
    transfer(archive);
}

std::string Archive::Write(const std::function<void(Archive&)>& transfer, Bounds bounds)
{
    std::string text;
    Archive archive;
    archive.output = &text;
    archive.bounds = bounds;
    transfer(archive);
    return text;
}

namespace {

int valuesKept = 0;

/// Counts the entries of each list as the text is parsed, and stops at the first that has too many.
class ListCounter : public nlohmann::json::json_sax_t {
public:
    ListCounter(std::string_view documentName, const std::function<std::size_t(std::string_view)>& most)
        : documentName(documentName), most(most)
    {
    }

    bool null() override { return Entry(); }
    bool boolean(bool) override { return Entry(); }
    bool number_integer(number_integer_t) override { return Entry(); }
    bool number_unsigned(number_unsigned_t) override { return Entry(); }
    bool number_float(number_float_t, const string_t&) override { return Entry(); }
    bool string(string_t&) override { return Entry(); }
    bool binary(binary_t&) override { return Entry(); }
    bool key(string_t& name) override
    {
        // Kept because start_array is not told the name of the property it belongs to.
        lastKey = name;
        return true;
    }
    bool start_object(std::size_t) override
    {
        // Counted before it is opened, so that it is an entry of the list around it.
        Entry();
        open.push_back({});
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override
    {
        // A list directly inside a list has no name; lastKey would still be that of some earlier
        // property.
        const bool isInList = !open.empty() && open.back().isList;
        Entry();
        std::string name = isInList ? std::string() : lastKey;
        const std::size_t bound = most(name);
        open.push_back({true, 0, bound, std::move(name)});
        return true;
    }
    bool end_array() override { return Close(); }
    // A text that is no JSON is for the reading itself to refuse, in its own words.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    struct Open {
        bool isList = false;
        std::size_t entries = 0;
        std::size_t most = 0;
        std::string name;
    };

    bool Entry()
    {
        // Only lists are bounded: the members of an object pass uncounted.
        if (open.empty() || !open.back().isList)
            return true;
        Open& list = open.back();
        // With a bound of 3 the fourth entry throws, and the rest of the text is not parsed.
        if (++list.entries > list.most)
            throw FileError(fmt::format("{}: {} has more than {} entries", documentName,
                                        list.name.empty() ? "a list" : list.name, list.most));
        return true;
    }

    bool Close()
    {
        if (!open.empty())
            open.pop_back();
        return true;
    }

    std::string_view documentName;
    // Only a reference, which holds because the counter lives no longer than the call to
    // RequireListsWithin.
    const std::function<std::size_t(std::string_view)>& most;
    std::vector<Open> open;
    std::string lastKey;
};

} // namespace

int Archive::ValuesKept()
{
    return valuesKept;
}

void Archive::RequireListsWithin(std::string_view text, std::string_view documentName,
                                 const std::function<std::size_t(std::string_view property)>& most)
{
    ListCounter counter(documentName, most);
    nlohmann::json::sax_parse(text, &counter);
}

void Archive::ReportKept(std::string_view property, std::string_view value, std::string_view kept,
                         std::string_view problem) const
{
    // Counts every value kept, also those whose field has been logged before.
    ++valuesKept;
    // This child carries no value; it is there so that Where can spell the path down to the
    // property.
    Archive member = Child(nullptr);
    member.label = property;
    // While writing the root has no label, so the path comes out as ": hero.speed" and its start
    // is cut off below.
    std::string where = member.Where();
    where.erase(0, where.find_first_not_of(": "));
    // Once for each field: a value that strays does so on every save until its rule is mended.
    static std::vector<std::string> reported;
    if (std::ranges::find(reported, where) != reported.end())
        return;
    reported.push_back(where);
    Log::Error("Saving, {} {} ({}), so {} is written in its place", where, problem, value, kept);
}

void Archive::Require(bool holds, std::string_view property, std::string_view problem) const
{
    // Rules are enforced on what is read; while writing, a broken one passes here in silence.
    if (holds || !IsReading())
        return;
    Archive member = Child(nullptr);
    member.label = property;
    member.Fail(problem);
}

void Archive::Fail(std::string_view problem) const
{
    throw FileError(fmt::format("{} {}", Where(), problem));
}

void Archive::Value(bool& value)
{
    if (output)
        *output += value ? "true" : "false";
    else if (input->is_boolean())
        value = input->get<bool>();
    else
        Fail("must be true or false");
}

void Archive::Value(int& value)
{
    // Goes through the wider overload for its checks. The limit then keeps the cast below within
    // an int, and is compared as a double because the smallest int64 has no positive counterpart.
    std::int64_t wide = value;
    Value(wide);
    if (IsReading() && std::abs(static_cast<double>(wide)) > LARGEST_NUMBER)
        Fail("is too large");
    value = static_cast<int>(wide);
}

void Archive::Value(std::int64_t& value)
{
    if (output)
        return AppendNumber(*output, value);
    if (!input->is_number_integer())
        Fail("must be a whole number");
    // From 9223372036854775808 on, a whole number fits only the unsigned type and would turn
    // negative here.
    if (input->is_number_unsigned() && !std::in_range<std::int64_t>(input->get<std::uint64_t>()))
        Fail("is too large");
    value = input->get<std::int64_t>();
}

// Minus zero equals 0, so it is written as a plain 0 too.
void Archive::Value(float& value)
{
    // JSON cannot spell an infinity, and a save that cannot be read back would be worse than a wrong number.
    if (output)
        return AppendNumber(*output, std::isfinite(value) && value != 0 ? value : 0.0f);
    if (!input->is_number())
        Fail("must be a number");
    // Measured as a double, since 1e300 is valid JSON but more than a float can hold.
    if (std::abs(input->get<double>()) > LARGEST_NUMBER)
        Fail("is too large");
    value = input->get<float>();
}

// In a record, null leaves the text as it was; elsewhere it is refused.
void Archive::Value(std::string& value)
{
    if (output)
        AppendString(*output, value);
    else if (input->is_string())
        value = input->get<std::string>();
    else if (!input->is_null() || kind != Kind::Record)
        Fail("must be a text");
}

std::size_t Archive::Choice(std::size_t chosen, std::span<const std::string_view> names)
{
    // While writing, chosen must be a valid position in names, and the search below finds the same
    // name again. While reading, the text starts empty, so a null in a record is looked up as an
    // empty name.
    std::string chosenName(output ? names[chosen] : "");
    Value(chosenName);
    const auto match = std::ranges::find(names, chosenName);
    if (match == names.end())
        Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return static_cast<std::size_t>(match - names.begin());
}

// When writing, true means that null has been put down and nothing more may be written for this
// value.
bool Archive::Null(bool isNull)
{
    if (output && isNull)
        *output += "null";
    return output ? isNull : input->is_null();
}

// After false the caller must return without calling End, and its value stays as it was.
bool Archive::BeginObject()
{
    // An older record may hold an empty link. An entry of a list may not: it would come to life with none of its
    // checks made. The game writes null only for what may be missing, which is read before this.
    if (output)
        *output += '{';
    else if (input->is_null() && kind == Kind::Record && !label.empty())
        return false;
    else if (!input->is_object())
        Fail("must be an object");
    return true;
}

std::vector<std::string> Archive::PropertyNames() const
{
    std::vector<std::string> names;
    if (IsReading())
        for (const auto& member : input->items())
            names.push_back(member.key());
    return names;
}

// Gives the number of entries to go through: the caller's own while writing, the document's while
// reading.
std::size_t Archive::BeginList(std::size_t size)
{
    if (output)
        *output += '[';
    else if (!input->is_array())
        Fail("must be a list");
    return output ? size : input->size();
}

// The position must lie below what BeginList returned, as it is not checked here.
Archive Archive::Element(std::size_t position)
{
    if (output)
        Separate(*output);
    Archive element = Child(output ? nullptr : &(*input)[position]);
    element.index = position;
    return element;
}

void Archive::End(char bracket)
{
    // In strict reading, equal counts mean that every property was asked for, and the search is
    // spared. With 5 properties and 4 read, it finds the fifth and fails with its name.
    if (output)
        *output += bracket;
    else if (bracket == '}' && IsStrict() && membersRead.size() != input->size())
        for (const auto& member : input->items())
            if (std::ranges::find(membersRead, &member.value()) == membersRead.end())
                Require(false, member.key(), "is not a property of this record");
}

std::optional<Archive> Archive::Member(std::string_view property, bool required)
{
    Archive member = Child(nullptr);
    member.label = property;
    // Once the name and colon are out, the caller has to write exactly one value.
    if (output) {
        Separate(*output);
        AppendString(*output, property);
        *output += ':';
    } else if (const auto found = input->find(property); found != input->end()) {
        member.input = &*found;
        // A property asked for twice is noted once, or the counts that End compares would not
        // match.
        if (IsStrict() && std::ranges::find(membersRead, member.input) == membersRead.end())
            membersRead.push_back(member.input);
    } else if (required) {
        // Fails through the member so that the path ends in the property's name. Fail throws, so
        // no member without input gets out.
        member.Fail("is missing");
    } else {
        return std::nullopt;
    }
    return member;
}

// The child keeps a pointer to this archive, which must therefore outlive it and not be moved
// meanwhile. Its label or index is for the caller to set.
Archive Archive::Child(const nlohmann::json* childInput) const
{
    Archive child;
    child.input = childInput;
    child.output = output;
    child.kind = kind;
    child.bounds = bounds;
    child.parent = this;
    return child;
}

// Builds the path from the root down. In level.json, the speed of the third of the enemies is
// "level.json: enemies[2].speed": a space after the root, a dot after the rest.
std::string Archive::Where() const
{
    if (!parent)
        return fmt::format("{}:", label);
    if (label.empty())
        return fmt::format("{}[{}]", parent->Where(), index);
    return fmt::format("{}{}{}", parent->Where(), parent->parent ? '.' : ' ', label);
}

void Transfer(Archive& archive, Vec2& value)
{
    std::array parts = {value.x, value.y};
    Transfer(archive, parts);
    value = {parts[0], parts[1]};
}

void Transfer(Archive& archive, Rect& value)
{
    if (!archive.BeginObject())
        return;
    Vec2 centre = value.Centre();
    Vec2 size = value.Size();
    archive("centre", centre);
    archive("size", size);
    // Throws before value is assigned, so a refused rectangle leaves the old one in place.
    archive.Require(size.x >= 0 && size.y >= 0, "size", "must not be negative");
    archive.End('}');
    value = Rect::Around(centre, size);
}

void Transfer(Archive& archive, Colour& value)
{
    // Clamped so that each part fits two digits: 0.5 becomes 128, written as 80.
    const auto byte = [](float part) { return std::lround(Clamp01(part) * 255); };
    std::string text =
        fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
    // While writing, the text then runs through the same parsing, so value itself is rounded to
    // what was written: an alpha of 0.5 becomes 128 / 255.
    archive.Value(text);
    // Six digits without an alpha mean an opaque colour.
    if (text.size() == 7)
        text += "FF";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so it must have reached the
    // end.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        archive.Fail("must be a colour such as #33222B");
    // #33222B is 0x33222BFF by now: the upper 24 bits are the colour and the lowest 8 the alpha,
    // here 1.
    value = Colour::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

// Keys are written as time, value and both tangents. They may also be read as time and value
// alone, and then Curve::Through makes the curve.
void Transfer(Archive& archive, Curve& value)
{
    std::vector<std::vector<float>> rows;
    for (const Curve::Key& key : value.Keys())
        rows.push_back({key.time, key.value, key.inTangent, key.outTangent});
    Transfer(archive, rows);
    if (!archive.IsReading())
        return;

    std::vector<Curve::Key> keys;
    for (const std::vector<float>& row : rows) {
        // Each key must be as long as the first, since that one decides below how the curve is
        // made.
        if (row.size() != rows.front().size() || (row.size() != 2 && row.size() != 4))
            archive.Fail("must have either two or four numbers in every key");
        keys.push_back(row.size() == 2 ? Curve::Key{row[0], row[1]} : Curve::Key{row[0], row[1], row[2], row[3]});
    }
    // Refusing an empty list here is what allows rows.front() below. Two keys may share a time.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Curve::Key::time))
        archive.Fail("must have keys, in order of time");
    value = rows.front().size() == 2 ? Curve::Through(std::move(keys)) : Curve(std::move(keys));
}

void Transfer(Archive& archive, Gradient& value)
{
    std::vector<GradientKey> keys;
    for (const Gradient::Key& key : value.keys)
        keys.push_back({key});
    Transfer(archive, keys);
    // Unlike the curve's check this one also holds while writing, so a gradient without keys
    // throws instead of being saved.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Gradient::Key::time))
        archive.Fail("must have keys, in order of time");
    value.keys.assign(keys.begin(), keys.end());
}

} // namespace corvane::engine
