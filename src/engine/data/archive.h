#pragma once

#include "engine/math/colour.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/rect.h"
#include "engine/system/files.h"

#include <fmt/format.h>
#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace corvane::engine {

/// One value of a JSON document that is being read or written. A struct names its properties once, for both ways:
///
///     void Properties(Archive& archive)
///     {
///         archive("hour", hour);
///         archive.Require(hour >= 0 && hour < 24, "hour", "is no hour of the day");
///     }
///
/// Anything wrong with what is read throws FileError, naming the document, the field and the problem.
class Archive {
public:
    /// Data files must hold every property that is not Optional. In a record that an older version wrote, a missing
    /// property keeps its default and one that is no longer known is passed over. A record of this version holds
    /// exactly what the game writes: every property, Optional or not, and no other, with null only for an empty link.
    enum class Kind { Data, Record, StrictRecord };

    static void Read(std::string_view text, std::string_view documentName, Kind kind,
                     const std::function<void(Archive&)>& transfer);
    /// Writing keeps every value `Within` its bounds, unless it is to stand as it is: for a damaged file made on
    /// purpose, as a test makes one.
    enum class Bounds { Kept, AsTheyStand };
    static std::string Write(const std::function<void(Archive&)>& transfer, Bounds bounds = Bounds::Kept);
    /// How many values writing has brought within their bounds since the game started.
    static int ValuesKept();

    /// Refuses a document with a list longer than `most` allows for the list's property ("" for a list in a list)
    /// before any of it is read, so that a list far beyond its bounds costs neither the time nor the memory of a
    /// whole reading.
    static void RequireListsWithin(std::string_view text, std::string_view documentName,
                                   const std::function<std::size_t(std::string_view property)>& most);

    bool IsReading() const { return output == nullptr; }

    bool IsStrict() const { return kind == Kind::StrictRecord; }

    template <class T>
    void operator()(std::string_view property, T& field)
    {
        if (auto member = Member(property, kind != Kind::Record))
            Transfer(*member, field);
    }

    template <class T>
    void Optional(std::string_view property, T& field)
    {
        if (auto member = Member(property, IsStrict()))
            Transfer(*member, field);
    }

    /// A list of at most `most` entries. A longer one is refused before any of it is read.
    template <class T>
    void List(std::string_view property, std::vector<T>& values, std::size_t most)
    {
        if (auto member = Member(property, kind != Kind::Record)) {
            if (IsReading() && member->BeginList(0) > most)
                Require(false, property, "has more than " + std::to_string(most) + " entries");
            Transfer(*member, values);
        }
    }

    /// An enumeration kept under its name; `names` is in the order of its values.
    template <class Enum>
    void Named(std::string_view property, Enum& field, std::span<const std::string_view> names)
    {
        if (auto member = Member(property, kind != Kind::Record))
            field = static_cast<Enum>(member->Choice(static_cast<std::size_t>(field), names));
    }

    /// A number that play keeps from `least` to `most`; reading refuses any other. Writing brings one that has strayed
    /// to the nearer end and logs an error: the game must never write what it would refuse, and the rule that let the
    /// value stray is at fault, not the player's town.
    template <class T>
    void Within(std::string_view property, T& value, std::type_identity_t<T> least, std::type_identity_t<T> most,
                std::string_view problem)
    {
        Within(property, value, least, most, problem, problem);
    }

    /// The same, with a word for each side.
    template <class T>
    void Within(std::string_view property, T& value, std::type_identity_t<T> least, std::type_identity_t<T> most,
                std::string_view tooLow, std::string_view tooHigh)
    {
        Keep(property, value, least, most, value < least ? tooLow : tooHigh);
        (*this)(property, value);
        Require(value >= least, property, tooLow);
        Require(value <= most, property, tooHigh);
    }

    /// The same for a largest value that comes from the tuning data, which a rebalance may lower: reading brings a
    /// value above `most` down to it, since an earlier build wrote it under a higher one, and refuses only what lies
    /// below `least`.
    template <class T>
    void WithinTuned(std::string_view property, T& value, std::type_identity_t<T> least, std::type_identity_t<T> most,
                     std::string_view problem)
    {
        Keep(property, value, least, most, problem);
        (*this)(property, value);
        if (IsReading() && value > most)
            value = most;
        Require(value >= least, property, problem);
    }

    /// When writing, brings a value that has strayed to the nearer end of its bounds, and logs an error, as `Within`
    /// does. Reading is left to a `Require` that follows, once the values that the bounds depend on are read.
    template <class T>
    void Keep(std::string_view property, T& value, std::type_identity_t<T> least, std::type_identity_t<T> most,
              std::string_view problem) const
    {
        if (IsReading() || bounds != Bounds::Kept)
            return;
        T kept = std::clamp(value, least, most);
        if constexpr (std::is_floating_point_v<T>)
            if (std::isnan(value))
                kept = least;
        if (kept == value)
            return;
        ReportKept(property, Shown(value), Shown(kept), problem);
        value = kept;
    }

    /// Refuses what was read unless `holds`. Writing is never refused here: the body is read back whole before it is
    /// stored.
    void Require(bool holds, std::string_view property, std::string_view problem) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    // The rest is for the Transfer functions.
    void Value(bool& value);
    void Value(int& value);
    void Value(std::int64_t& value);
    void Value(float& value);
    void Value(std::string& value);
    std::size_t Choice(std::size_t chosen, std::span<const std::string_view> names);
    /// Whether the value is null; when writing, it is made null if `isNull`.
    bool Null(bool isNull);
    /// False when an older record has null in its place.
    bool BeginObject();
    std::vector<std::string> PropertyNames() const;
    /// Returns the number of elements: `size` when writing.
    std::size_t BeginList(std::size_t size);
    Archive Element(std::size_t position);
    void End(char bracket);

private:
    Archive() = default;

    std::optional<Archive> Member(std::string_view property, bool required);

    template <class T>
    static std::string Shown(T value)
    {
        if constexpr (std::is_enum_v<T>)
            return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
        else
            return fmt::format("{}", value);
    }
    void ReportKept(std::string_view property, std::string_view value, std::string_view kept,
                    std::string_view problem) const;
    Archive Child(const nlohmann::json* childInput) const;
    std::string Where() const;

    const nlohmann::json* input = nullptr;
    std::string* output = nullptr;
    Kind kind = Kind::Record;
    Bounds bounds = Bounds::Kept;
    const Archive* parent = nullptr;
    /// The property's name, the document's at the top, or empty for an element of a list.
    std::string_view label;
    std::size_t index = 0;
    /// The members of this object that have been read, so that a strict record can refuse any other.
    std::vector<const nlohmann::json*> membersRead;
};

// A further type can be stored once it has a Transfer function, here or in its own namespace.

/// [x, y]
void Transfer(Archive& archive, Vec2& value);
/// {"centre": [x, y], "size": [width, height]}
void Transfer(Archive& archive, Rect& value);
/// "#RRGGBB" or "#RRGGBBAA"
void Transfer(Archive& archive, Colour& value);
/// [[time, value], ...] joined by straight lines, or [[time, value, inTangent, outTangent], ...]
void Transfer(Archive& archive, Curve& value);
/// [{"time": 0.5, "colour": "#RRGGBB"}, ...]
void Transfer(Archive& archive, Gradient& value);

template <class T>
void Transfer(Archive& archive, T& value)
{
    if constexpr (std::is_enum_v<T>) {
        int number = static_cast<int>(value);
        archive.Value(number);
        value = static_cast<T>(number);
    } else if constexpr (requires { archive.Value(value); }) {
        archive.Value(value);
    } else if (archive.BeginObject()) {
        value.Properties(archive);
        archive.End('}');
    }
}

template <class T>
void Transfer(Archive& archive, std::optional<T>& value)
{
    if (archive.Null(!value))
        value.reset();
    else
        Transfer(archive, value ? *value : value.emplace());
}

template <class T>
void TransferElements(Archive& archive, std::span<T> values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        Archive element = archive.Element(i);
        Transfer(element, values[i]);
    }
    archive.End(']');
}

template <class T>
void Transfer(Archive& archive, std::vector<T>& values)
{
    values.resize(archive.BeginList(values.size()));
    TransferElements<T>(archive, values);
}

template <class T, std::size_t SIZE>
void Transfer(Archive& archive, std::array<T, SIZE>& values)
{
    if (archive.BeginList(SIZE) != SIZE)
        archive.Fail("must have " + std::to_string(SIZE) + " entries");
    TransferElements<T>(archive, values);
}

template <class T, class Order>
void Transfer(Archive& archive, std::map<std::string, T, Order>& values)
{
    if (!archive.BeginObject())
        return;
    for (std::string& property : archive.PropertyNames())
        values.try_emplace(std::move(property));
    for (auto& [property, value] : values)
        archive.Optional(property, value);
    archive.End('}');
}

template <class T>
std::string ToJson(T& value)
{
    return Archive::Write([&](Archive& archive) { Transfer(archive, value); });
}

/// Writes `value` with what lies beyond its bounds as it stands: a damaged body, made on purpose.
template <class T>
std::string ToJsonAsItStands(T& value)
{
    return Archive::Write([&](Archive& archive) { Transfer(archive, value); }, Archive::Bounds::AsTheyStand);
}

template <class T>
T FromJson(std::string_view text, std::string_view documentName, Archive::Kind kind = Archive::Kind::Record)
{
    T value{};
    Archive::Read(text, documentName, kind, [&](Archive& archive) { Transfer(archive, value); });
    return value;
}

/// Reads assets/data/`fileName`. Keep the result in the static of a `Get` function, so that it is read once.
template <class T>
T LoadData(const std::string& fileName)
{
    const std::filesystem::path file = AssetPath("data/" + fileName);
    return FromJson<T>(ReadFile(file), file.string(), Archive::Kind::Data);
}

} // namespace corvane::engine
