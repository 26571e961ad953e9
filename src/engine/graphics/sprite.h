#pragma once

#include "engine/math/rect.h"

#include <span>
#include <string_view>

namespace corvane::engine {

class Archive;
struct SpriteEntry;

/// A picture of the atlas: a small value that is valid for the whole process, with or without a window.
class Sprite {
public:
    /// The drawing units that make one world unit.
    static constexpr float UNITS_PER_WORLD_UNIT = 400;

    Sprite() = default;

    /// By its path under assets/art: "icons/sun", "figures/farmer#walk_0". An unknown name is logged as an error,
    /// once, and gives an empty sprite.
    static Sprite Named(std::string_view name);
    static bool Exists(std::string_view name);
    /// The frames `name`_0, `name`_1 and so on. None at all is logged like an unknown name.
    static std::span<const Sprite> Frames(std::string_view name);

    explicit operator bool() const { return entry != nullptr; }
    std::string_view Name() const;
    /// The drawing's view box in its own units, y down. The pivot is at (0, 0).
    Rect ViewBox() const;
    /// What is painted, around the pivot in world units, y up.
    Rect WorldBounds() const;

    /// For the renderer. The sprite must not be empty.
    const SpriteEntry& Entry() const { return *entry; }

    bool operator==(const Sprite&) const = default;

private:
    const SpriteEntry* entry = nullptr;
};

/// Data files name their sprites. An unknown name is refused.
void Transfer(Archive& archive, Sprite& value);

} // namespace corvane::engine
