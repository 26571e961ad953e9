/*
 * Finds sprites by name in the sprite library and reads their names and boxes from the entry
 * found. A Sprite holds just a pointer to its entry, null for an empty one, so the readers here
 * check it first. Names that lead nowhere go through ReportUnknown.
 */
#include "engine/graphics/sprite.h"

#include "engine/data/archive.h"
#include "engine/graphics/atlas/sprite_library.h"
#include "engine/system/log.h"

#include <set>

namespace corvane::engine {

namespace {

void ReportUnknown(std::string_view name)
{
    static std::set<std::string> reported;
    if (reported.emplace(name).second)
        Log::Error("There is no sprite \"{}\"", name);
}

} // namespace

Sprite Sprite::Named(std::string_view name)
{
    Sprite sprite;
    if (const auto found = SpriteLibrary::Entries().find(name); found != SpriteLibrary::Entries().end())
        sprite.entry = &found->second;
    else
        ReportUnknown(name);
    return sprite;
}

bool Sprite::Exists(std::string_view name)
{
    return SpriteLibrary::Entries().contains(name);
}

std::span<const Sprite> Sprite::Frames(std::string_view name)
{
    // Spans into these vectors are handed out, so a vector must not change once filled; the map's
    // nodes stay put when others are added.
    static std::map<std::string, std::vector<Sprite>, std::less<>> animations;
    if (const auto known = animations.find(name); known != animations.end())
        return known->second;

    std::vector<Sprite>& frames = animations[std::string(name)];
    // The count so far is the next number, so _0, _1 and _3 give two frames.
    for (std::string frame; Exists(frame = fmt::format("{}_{}", name, frames.size()));)
        frames.push_back(Named(frame));
    if (frames.empty())
        ReportUnknown(name);
    return frames;
}

std::string_view Sprite::Name() const
{
    return entry ? std::string_view(entry->name) : "";
}

Rect Sprite::ViewBox() const
{
    return entry ? SpriteLibrary::ToRect(entry->viewBox) : Rect{};
}

Rect Sprite::WorldBounds() const
{
    if (!entry)
        return {};
    // Y turns over: a drawing painted from -800 to 0 spans 0 to 2 in the world.
    const auto [left, top, right, bottom] = entry->painted;
    return {Vec2(left, -bottom) / UNITS_PER_WORLD_UNIT, Vec2(right, -top) / UNITS_PER_WORLD_UNIT};
}

void Transfer(Archive& archive, Sprite& value)
{
    std::string name(value.Name());
    archive.Value(name);
    if (!Sprite::Exists(name))
        archive.Fail(fmt::format("names the sprite \"{}\", which does not exist", name));
    value = Sprite::Named(name);
}

} // namespace corvane::engine
