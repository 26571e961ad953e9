#pragma once

#include "engine/graphics/atlas/sprite_entry.h"
#include "engine/math/rect.h"

#include <map>

/// The sprites that the build made, read from the assets. What is missing or damaged there throws FileError.
namespace corvane::engine::SpriteLibrary {

const std::map<std::string, SpriteEntry, std::less<>>& Entries();
std::vector<Pixel> ReadPixels(const SpriteEntry& entry, const SpritePicture& picture);
/// The smallest of `pictures` that is sharp at so many pixels to a unit.
const SpritePicture& Pick(const std::vector<SpritePicture>& pictures, float scale);

inline Rect ToRect(const Edges& edges)
{
    return {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

} // namespace corvane::engine::SpriteLibrary
