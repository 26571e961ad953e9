#pragma once

#include "engine/graphics/atlas/atlas.h"
#include "engine/graphics/text_style.h"

#include <unordered_map>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): the name is SDL_ttf's.

namespace corvane::engine {

/// One of the game's typefaces. Measures are in ems, and need no window.
class Font {
public:
    /// Throws FileError if its file is missing.
    static Font& Of(Typeface typeface);
    /// That typeface, or another for digits and for what only that one has. What none of the game's typefaces has
    /// comes from a fallback: most alphabets, then Chinese, Japanese and Korean, then symbols and emoji.
    static Font& For(char32_t character, Typeface typeface);

    /// By its place in the list of files; Of and For keep one of each.
    explicit Font(std::size_t number);

    bool Has(char32_t character) const;
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return capHeight; }
    /// Its area is in pixels from the pen on the baseline. With an outline it is the letter grown by so many pixels.
    const Region& Glyph(Atlas& atlas, char32_t character, int pixelSize, float outline);

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    /// By its place in the list of files, the fallbacks after the typefaces.
    static Font& Numbered(std::size_t number);
    Face Open() const;
    float Width(const std::u32string& text) const;
    Raster Rasterise(char32_t character, int pixelSize);

    std::size_t number;
    /// Stays at one large size, so that layout is the same on every screen.
    Face measuring;
    Face drawing;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

} // namespace corvane::engine
