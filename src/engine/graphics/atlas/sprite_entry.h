#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <vector>

// What the atlas tool writes and the engine reads: an index of entries as text, and for each drawing one file of
// run-length coded pixels.
namespace corvane::engine {

/// ARGB with premultiplied alpha.
using Pixel = std::uint32_t;

/// Left, top, right and bottom in a drawing's units.
using Edges = std::array<float, 4>;

/// A sprite rasterised at one scale, with its empty margins cut off.
struct SpritePicture {
    /// Pixels to a unit.
    float scale = 1;
    Edges area{};
    int width = 0;
    int height = 0;
    /// Where its runs are in the drawing's file, counted in words.
    std::size_t firstWord = 0;
    std::size_t wordCount = 0;
};

struct SpriteEntry {
    std::string name;
    Edges viewBox{};
    Edges painted{};
    /// The borders of a nine-slice; all 0 for any other sprite.
    Edges slice{};
    bool isOpaque = false;
    /// From the smallest scale up.
    std::vector<SpritePicture> pictures;
    /// The light of its windows, flames and eyes, to be added. Most sprites have none.
    std::vector<SpritePicture> glows;
};

/// Passes each field of an entry to `transfer`, in the order of the index.
template <class Transfer>
void ForEachField(SpriteEntry& entry, Transfer transfer)
{
    constexpr std::size_t MOST_PICTURES = 16;
    transfer(entry.name);
    transfer(entry.isOpaque);
    for (Edges* edges : {&entry.viewBox, &entry.painted, &entry.slice})
        for (float& edge : *edges)
            transfer(edge);
    for (std::vector<SpritePicture>* pictures : {&entry.pictures, &entry.glows}) {
        std::size_t count = pictures->size();
        transfer(count);
        pictures->resize(std::min(count, MOST_PICTURES));
        for (SpritePicture& picture : *pictures) {
            transfer(picture.scale);
            for (float& edge : picture.area)
                transfer(edge);
            transfer(picture.width);
            transfer(picture.height);
            transfer(picture.firstWord);
            transfer(picture.wordCount);
        }
    }
}

/// A run begins with its length. With this bit set one pixel follows, to be repeated; without it, that many pixels.
inline constexpr std::uint32_t REPEATED_RUN = 1u << 31;

} // namespace corvane::engine
