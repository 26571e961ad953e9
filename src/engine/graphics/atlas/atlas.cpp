/*
 * Packs pictures into shared texture pages and hands out the part of the page that each one got. A
 * key that Get does not hold yet leads to Insert, which reserves room, posts the upload to the
 * driver and works out the texture coordinates and outline. BeginFrame compares what the pages
 * hold with what the last frame used, and may drop every page and slot together.
 */
#include "engine/graphics/atlas/atlas.h"

#include <SDL.h>
#include <glm/vec4.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace corvane::engine {

namespace {

/// With its outermost pixels repeated once, so that filtering never reaches a neighbour in the page.
std::vector<Pixel> Extruded(const Raster& raster)
{
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>(raster.width + 2) * (raster.height + 2));
    // Rows -1 and height are clamped to the first and last row, so a raster of one row "a b"
    // becomes three rows of "a a b b". The raster needs at least one pixel.
    for (int y = -1; y <= raster.height; ++y) {
        const Pixel* row = &raster.pixels[static_cast<std::size_t>(std::clamp(y, 0, raster.height - 1)) * raster.width];
        pixels.push_back(row[0]);
        pixels.insert(pixels.end(), row, row + raster.width);
        pixels.push_back(row[raster.width - 1]);
    }
    return pixels;
}

/// An octagon around every pixel that is not clear, and around the reach of the filter beyond them; nothing if it
/// would not save enough to pay for its six extra triangles.
std::optional<std::array<Vec2, 8>> OutlineOf(const Raster& raster)
{
    constexpr int SMALLEST = 24 * 24;
    constexpr float LEAST_SAVING = 0.2f;
    if (raster.width * raster.height < SMALLEST)
        return std::nullopt;
    // The least and the most of x, y, x + y and x - y over the corners of the pixels shown.
    glm::vec4 least(std::numeric_limits<float>::max());
    glm::vec4 most(std::numeric_limits<float>::lowest());
    for (int y = 0; y < raster.height; ++y)
        for (int x = 0; x < raster.width; ++x)
            if (raster.pixels[static_cast<std::size_t>(y * raster.width + x)] >> 24 != 0) {
                // A pixel covers a square, not a point: the one at (3, 2) spans x + y from 5 to 7
                // and x - y from 0 to 2, hence the differing offsets below.
                const glm::vec4 at(x, y, x + y, x - y);
                least = glm::min(least, at);
                most = glm::max(most, at + glm::vec4(1, 1, 2, 1));
                least.w = std::min(least.w, at.w - 1);
            }
    // Still at their starting values, so no pixel is shown.
    if (least.x > most.x)
        return std::nullopt;
    // A filtered pixel reaches one further.
    least -= glm::vec4(1, 1, 2, 2);
    // One step in both x and y moves the diagonals by two.
    most += glm::vec4(1, 1, 2, 2);
    const Vec2 size(raster.width, raster.height);
    const float left = std::max(least.x, 0.0f);
    const float top = std::max(least.y, 0.0f);
    const float right = std::min(most.x, size.x);
    const float bottom = std::min(most.y, size.y);
    // Each corner is where a diagonal bound crosses a side of the box, going round from the top
    // left.
    const std::array<Vec2, 8> corners = {{
        {least.z - top, top},
        {most.w + top, top},
        {right, right - most.w},
        {right, most.z - right},
        {most.z - bottom, bottom},
        {least.w + bottom, bottom},
        {left, left - least.w},
        {left, least.z - left},
    }};
    std::array<Vec2, 8> outline{};
    float twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A diagonal that passes outside the box would put its corners beyond the sides; clamped,
        // both fall on the same corner of the box.
        outline[i] = glm::clamp(corners[i], Vec2(left, top), Vec2(right, bottom)) / size;
        const Vec2 next = glm::clamp(corners[(i + 1) % 8], Vec2(left, top), Vec2(right, bottom)) / size;
        // The shoelace sum, in shares of the picture, whose whole area is 1: an outline of 0.85 is
        // dropped, one of 0.7 is kept.
        twiceArea += outline[i].x * next.y - next.x * outline[i].y;
    }
    if (twiceArea / 2 > 1 - LEAST_SAVING)
        return std::nullopt;
    return outline;
}

} // namespace

struct Atlas::Page {
    Page(Driver& driver, int width, int height)
        : texture(driver.MakeTexture(SDL_TEXTUREACCESS_STATIC, width, height, true)),
          size(width, height),
          skyline(width)
    {
        // The packer keeps pointers to the skyline and into itself, so a page must stay at one
        // address, as it does behind its unique_ptr.
        stbrp_init_target(&packer, width, height, skyline.data(), width);
    }

    std::optional<SDL_Rect> Reserve(int width, int height)
    {
        stbrp_rect room{.w = width, .h = height};
        if (!stbrp_pack_rects(&packer, &room, 1))
            return std::nullopt;
        return SDL_Rect{room.x, room.y, width, height};
    }

    Texture texture;
    Vec2 size;
    std::vector<stbrp_node> skyline;
    stbrp_context packer{};
};

Atlas::Atlas(Driver& driver, int pageSize) : driver(driver), pageSize(pageSize) {}

Atlas::~Atlas() = default;

void Atlas::BeginFrame()
{
    // Asking for half a page of waste keeps a scene that really needs several pages from starting afresh forever.
    const std::size_t waste = pixelsHeld - pixelsInUse;
    if (pages.size() > 1 && waste > std::max(pixelsInUse, static_cast<std::size_t>(pageSize) * pageSize / 2)) {
        // Slots point to the textures of the pages, so both go together.
        slots.clear();
        pages.clear();
        pixelsHeld = 0;
        ++generation;
    }
    // Reset only after the test above, which needs the last frame's sum.
    pixelsInUse = 0;
    ++frame;
}

Atlas::Slot Atlas::Insert(const Raster& raster)
{
    const int width = raster.width + 2;
    const int height = raster.height + 2;
    // With pages of 1024, a bordered picture of 400 by 400 exceeds the eighth, 131072 pixels, and
    // gets its own page; one of 300 by 300 shares.
    const bool needsOwnPage = std::max(width, height) > pageSize || width * height > pageSize * pageSize / 8;
    std::optional<SDL_Rect> room;
    auto page = needsOwnPage ? pages.end() : pages.begin();
    while (page != pages.end() && !(room = (*page)->Reserve(width, height)))
        ++page;
    if (!room) {
        page = pages.insert(
            page, std::make_unique<Page>(driver, needsOwnPage ? width : pageSize, needsOwnPage ? height : pageSize));
        // Cannot fail: the page is new, and either exactly this size or larger.
        room = (*page)->Reserve(width, height);
    }

    // The command owns its pixels, so it does not rely on the raster outliving this call.
    driver.Post([texture = (*page)->texture.get(), room = *room, pixels = Extruded(raster)](SDL_Renderer*) {
        SDL_UpdateTexture(texture, &room, pixels.data(), room.w * static_cast<int>(sizeof(Pixel)));
    });
    // Steps over the border, which is uploaded but lies outside the region.
    const Vec2 corner(room->x + 1, room->y + 1);
    const Rect uv{corner / (*page)->size, (corner + Vec2(raster.width, raster.height)) / (*page)->size};
    // Counted without the border, as in the slot, so that BeginFrame compares like with like.
    pixelsHeld += raster.pixels.size();
    return {{(*page)->texture.get(), uv, raster.area, OutlineOf(raster)}, raster.pixels.size()};
}

} // namespace corvane::engine
