/*
 * Reads the sprite index once, then the pixels of single pictures on request. Entries gives the
 * index, Pick chooses one of an entry's pictures for a scale, and ReadPixels decodes that picture
 * from the drawing's file.
 */
#include "engine/graphics/atlas/sprite_library.h"

#include "engine/system/files.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace corvane::engine::SpriteLibrary {

namespace {

std::filesystem::path PixelFile(const SpriteEntry& entry)
{
    // Entries whose names differ only after '#' share a file: "tree#2" is read from
    // art/tree.pixels.
    return AssetPath("art/" + entry.name.substr(0, entry.name.find('#')) + ".pixels");
}

/// Takes the next word off `text`. Returns whether it was a value of the field's type.
template <class Field>
bool ReadField(std::string_view& text, Field& field)
{
    // Only a space ends a word, so the index needs one before each line break too.
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(text.find_first_not_of(" \n", word.size()), text.size()));
    if constexpr (std::is_same_v<Field, std::string>)
        field = word;
    else if constexpr (std::is_same_v<Field, bool>)
        field = word == "1";
    else
        return std::from_chars(word.begin(), word.end(), field).ec == std::errc();
    return true;
}

std::map<std::string, SpriteEntry, std::less<>> ReadIndex()
{
    const std::filesystem::path file = AssetPath("art/index.txt");
    const std::string contents = ReadFile(file);
    std::map<std::string, SpriteEntry, std::less<>> entries;
    // An empty index still goes round once, and is refused there as damaged.
    for (std::string_view text = contents; !text.empty() || entries.empty();) {
        SpriteEntry entry;
        bool isSound = true;
        ForEachField(entry, [&](auto& field) { isSound &= ReadField(text, field); });
        // Pick needs at least one picture.
        if (!isSound || entry.pictures.empty())
            throw FileError(file.string() + " is damaged");
        if (!exists(PixelFile(entry)))
            throw FileError(PixelFile(entry).string() + " is missing");
        entries[entry.name] = entry;
    }
    return entries;
}

} // namespace

const std::map<std::string, SpriteEntry, std::less<>>& Entries()
{
    // Read at the first call; if that throws, the next call tries again.
    static const auto entries = ReadIndex();
    return entries;
}

std::vector<Pixel> ReadPixels(const SpriteEntry& entry, const SpritePicture& picture)
{
    std::vector<std::uint32_t> words(picture.wordCount);
    std::ifstream file(PixelFile(entry), std::ios::binary);
    file.seekg(static_cast<std::streamoff>(picture.firstWord * sizeof(Pixel)));
    file.read(reinterpret_cast<char*>(words.data()), static_cast<std::streamsize>(words.size() * sizeof(Pixel)));

    const std::size_t expected = static_cast<std::size_t>(picture.width) * picture.height;
    std::vector<Pixel> pixels;
    pixels.reserve(expected);
    for (auto at = words.begin(); at != words.end();) {
        const bool repeats = *at & REPEATED_RUN;
        // The word 0x80000003 and one pixel give three copies of it; the word 3 is followed by
        // three pixels, taken as they are.
        const std::ptrdiff_t length = *at++ & ~REPEATED_RUN;
        const std::ptrdiff_t stored = repeats ? 1 : length;
        // Checked before copying, so a damaged length neither reads past the words nor overfills
        // the picture.
        if (words.end() - at < stored || pixels.size() + length > expected)
            break;
        repeats ? pixels.insert(pixels.end(), length, *at) : pixels.insert(pixels.end(), at, at + length);
        at += stored;
    }
    // A file that did not open or ended early shows only here, in the stream's state.
    if (!file || pixels.size() != expected)
        throw FileError(PixelFile(entry).string() + " is damaged");
    return pixels;
}

const SpritePicture& Pick(const std::vector<SpritePicture>& pictures, float scale)
{
    // A little magnification is not seen, and saves a picture of four times the size.
    constexpr float TOLERANCE = 1.08f;
    const auto isSharp = [scale](const SpritePicture& picture) { return picture.scale * TOLERANCE >= scale; };
    // The search stops short of the last picture, which serves any larger scale: with scales 1 and
    // 2, 1.05 picks 1, while 1.5 and 5 pick 2. The list must not be empty, as `glows` may be.
    return *std::find_if(pictures.begin(), pictures.end() - 1, isSharp);
}

} // namespace corvane::engine::SpriteLibrary
