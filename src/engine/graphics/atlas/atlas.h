#pragma once

#include "engine/graphics/atlas/sprite_entry.h"
#include "engine/graphics/driver/driver.h"
#include "engine/math/rect.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

struct SDL_Texture;

namespace corvane::engine {

/// Pixels on their way into the atlas, and where they lie around their owner's origin.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    Rect area;
};

/// A part of a texture.
struct Region {
    SDL_Texture* texture = nullptr;
    Rect uv;
    Rect area;
    /// Where the picture has much that is clear around what it shows: a convex outline of all that it shows, in
    /// shares of its size from the corner of `uv.min`, going round. What lies outside is never drawn.
    std::optional<std::array<Vec2, 8>> outline;
};

/// Packs the sprites and glyphs that are being drawn into as few textures as will hold them, so that a frame is a
/// handful of batches and memory holds only the scales that are in use.
class Atlas {
public:
    Atlas(Driver& driver, int pageSize);
    ~Atlas();

    /// Starts afresh if most of what the pages hold has gone out of use. Regions last until the next call.
    void BeginFrame();

    /// How many times it has started afresh. While this stays, a texture and a part of it hold the same picture.
    std::uint64_t Generation() const { return generation; }

    /// `make` is only called if there is nothing under `key` yet.
    template <class Make>
    const Region& Get(std::uint64_t key, Make&& make)
    {
        auto found = slots.find(key);
        if (found == slots.end())
            found = slots.emplace(key, Insert(make())).first;
        Slot& slot = found->second;
        if (std::exchange(slot.lastFrame, frame) != frame)
            pixelsInUse += slot.pixelCount;
        return slot.region;
    }

private:
    struct Page;
    struct Slot {
        Region region;
        std::size_t pixelCount = 0;
        std::uint64_t lastFrame = 0;
    };

    Slot Insert(const Raster& raster);

    Driver& driver;
    int pageSize;
    std::vector<std::unique_ptr<Page>> pages;
    std::unordered_map<std::uint64_t, Slot> slots;
    std::size_t pixelsInUse = 0;
    std::size_t pixelsHeld = 0;
    std::uint64_t frame = 1;
    std::uint64_t generation = 0;
};

} // namespace corvane::engine
