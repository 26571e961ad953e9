#include "engine/text/font.h"

#include "engine/system/files.h"
#include "engine/text/locale.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace corvane::engine {

namespace {

/// By Typeface, and then the fallbacks in the order in which they are tried.
constexpr std::array FILES = {"Cabin-SemiBold.otf",  "Cabin-Bold.otf",        "Vollkorn-Bold.ttf", "Vollkorn-Black.ttf",
                              "DejaVuSans-Bold.ttf", "DroidSansFallback.ttf", "Symbola_hint.ttf"};
constexpr std::size_t FIRST_FALLBACK = 4;
constexpr int MEASURING_SIZE = 200;

Pixel Grey(float coverage)
{
    return static_cast<Pixel>(coverage) * 0x01010101u;
}

/// Each pixel takes the most ink found within `radius` of it.
Raster Grown(const Raster& letter, float radius)
{
    const int reach = static_cast<int>(std::ceil(radius));
    Raster grown{letter.width + 2 * reach, letter.height + 2 * reach, {}, letter.area.Grown(static_cast<float>(reach))};
    grown.pixels.resize(static_cast<std::size_t>(grown.width) * grown.height);
    for (int dy = 0; dy <= 2 * reach; ++dy)
        for (int dx = 0; dx <= 2 * reach; ++dx) {
            const float weight = Clamp01(radius + 1 - glm::length(Vec2(dx - reach, dy - reach)));
            for (int y = 0; y < letter.height && weight > 0; ++y)
                for (int x = 0; x < letter.width; ++x) {
                    Pixel& pixel = grown.pixels[(y + dy) * grown.width + x + dx];
                    pixel =
                        std::max(pixel, Grey(static_cast<float>(letter.pixels[y * letter.width + x] >> 24) * weight));
                }
        }
    return grown;
}

} // namespace

Font& Font::Of(Typeface typeface)
{
    return Numbered(static_cast<std::size_t>(typeface));
}

Font& Font::Numbered(std::size_t number)
{
    static std::array<std::optional<Font>, FILES.size()> fonts;
    std::optional<Font>& font = fonts[number];
    return font ? *font : font.emplace(number);
}

Font& Font::For(char32_t character, Typeface typeface)
{
    // The serif's digits hang below the line, and its 1 looks like a letter.
    if (character >= '0' && character <= '9' && typeface == Typeface::Title)
        return Of(Typeface::BodyBold);
    Font& font = Of(typeface);
    if (character < 0x80 || font.Has(character))
        return font;
    // The serif has Greek and Cyrillic too.
    if (Font& serif = Of(Typeface::Title); serif.Has(character))
        return serif;
    for (std::size_t number = FIRST_FALLBACK; number < FILES.size(); ++number)
        if (Font& fallback = Numbered(number); fallback.Has(character))
            return fallback;
    return font;
}

Font::Font(std::size_t number) : number(number), measuring(Open()), drawing(Open())
{
    int top = 0;
    TTF_GlyphMetrics32(measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight = static_cast<float>(top) / MEASURING_SIZE;
}

bool Font::Has(char32_t character) const
{
    return TTF_GlyphIsProvided32(measuring.get(), character) != 0;
}

Font::Face Font::Open() const
{
    if (!TTF_WasInit())
        TTF_Init();
    const std::filesystem::path file = AssetPath("fonts") / FILES[number];
    Face face(TTF_OpenFont(file.c_str(), MEASURING_SIZE), &TTF_CloseFont);
    if (!face)
        throw FileError(file.string() + " is missing or is no typeface");
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
    return face;
}

float Font::Advance(char32_t character)
{
    const auto [entry, isNew] = advances.try_emplace(character);
    if (int advance = 0;
        isNew && TTF_GlyphMetrics32(measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right)
{
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
    // These typefaces keep their kerning where only the shaper finds it, so it is measured. A ligature would mislead.
    // A bar ends each sample, since it takes up any overhang and, unlike a space, does not kern itself.
    if (isNew && left != 'f')
        entry->second = Width({left, right, '|'}) - Width({left, '|'}) - Advance(right);
    return entry->second;
}

float Font::Width(const std::u32string& text) const
{
    int width = 0;
    TTF_SizeUTF8(measuring.get(), ToUtf8(text).c_str(), &width, nullptr);
    return static_cast<float>(width) / MEASURING_SIZE;
}

const Region& Font::Glyph(Atlas& atlas, char32_t character, int pixelSize, float outline)
{
    // The top bit keeps these apart from the sprites' keys, which are addresses.
    const auto outlineQuarters = static_cast<std::uint64_t>(std::lround(outline * 4));
    const std::uint64_t key = std::uint64_t{1} << 63 | static_cast<std::uint64_t>(number) << 56 |
                              outlineQuarters << 40 | static_cast<std::uint64_t>(pixelSize) << 24 | character;
    return atlas.Get(key, [&] {
        const Raster letter = Rasterise(character, pixelSize);
        return outlineQuarters > 0 ? Grown(letter, static_cast<float>(outlineQuarters) / 4) : letter;
    });
}

Raster Font::Rasterise(char32_t character, int pixelSize)
{
    TTF_SetFontSize(drawing.get(), pixelSize);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
        TTF_RenderGlyph32_Blended(drawing.get(), character, {255, 255, 255, 255}), &SDL_FreeSurface);
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!line || TTF_GlyphMetrics32(drawing.get(), character, &left, &right, &bottom, &top, nullptr) != 0)
        return {1, 1, {0}};

    // The letter is cut out of its line, with a clear pixel all round.
    const glm::ivec2 pen(std::max(-left, 0), std::max(TTF_FontAscent(drawing.get()), top));
    const glm::ivec2 corner(left - 1, -top - 1);
    Raster letter{right - left + 2, top - bottom + 2, {}, {Vec2(corner), Vec2(right + 1, -bottom + 1)}};
    const auto* pixels = static_cast<const Pixel*>(line->pixels);
    for (int y = pen.y + corner.y; y < pen.y + corner.y + letter.height; ++y)
        for (int x = pen.x + corner.x; x < pen.x + corner.x + letter.width; ++x) {
            const bool isInside = x >= 0 && y >= 0 && x < line->w && y < line->h;
            letter.pixels.push_back(isInside ? Grey(static_cast<float>(pixels[y * line->pitch / 4 + x] >> 24)) : 0);
        }
    return letter;
}

} // namespace corvane::engine
