/*
 * Turns a text into lines of placed letters and draws them. The constructor appends letters in the
 * order of writing, breaks a line as soon as it grows too wide, and puts the lines in reading
 * order at the very end, since breaking looks for the last word written. Positions are in ems, so
 * one layout can be drawn at any size; Draw alone deals with pixels.
 */
#include "engine/text/text_layout.h"

#include "engine/graphics/rendering/painter.h"
#include "engine/text/font.h"
#include "engine/text/locale.h"

#include <algorithm>

namespace corvane::engine {

namespace {

constexpr char32_t ELLIPSIS = U'…';
/// Rounding must not break a line that was given exactly its own width.
constexpr float TOLERANCE = 0.01f;

/// Small text is rasterised at its own size. Large text shares a few, so that a zoom does not fill the atlas.
int RasterSize(float pixels)
{
    // 60 pixels become 64, the nearest multiple of 8, and 100 become 96, the nearest multiple of
    // 32.
    const int step = pixels <= 48 ? 1 : pixels <= 96 ? 8 : 32;
    return std::clamp(static_cast<int>(std::lround(pixels / static_cast<float>(step))) * step, 4, 384);
}

} // namespace

void TextLayout::Line::Append(char32_t character, Typeface typeface, int index)
{
    // The font is chosen for each character, so neighbours may differ in font; kerning applies
    // within one font only. Letters keep a pointer to theirs, which has to outlive the layout.
    Font& font = Font::For(character, typeface);
    float x = 0;
    if (!letters.empty()) {
        const Letter& last = letters.back();
        x = last.x + last.font->Advance(last.character) +
            (last.font == &font ? font.Kerning(last.character, character) : 0);
    }
    letters.push_back({character, &font, x, index});
}

float TextLayout::Line::Width() const
{
    // Spaces at the end do not count, so one that falls past the edge neither breaks the line nor
    // shifts its alignment. A line of nothing but spaces has width 0.
    const auto last =
        std::find_if(letters.rbegin(), letters.rend(), [](const Letter& letter) { return letter.character != ' '; });
    return last == letters.rend() ? 0 : last->x + last->font->Advance(last->character);
}

void TextLayout::Line::PutInReadingOrder(Typeface typeface)
{
    std::u32string written;
    for (const Letter& letter : letters)
        written += letter.character;
    const auto order = ToReadingOrder(written);
    if (order.empty())
        return;
    // Letters are appended afresh because positions and kerning depend on the new neighbours. Each
    // keeps its index, so visibleCharacters still counts in the order of writing.
    const std::vector<Letter> inWritingOrder = std::exchange(letters, {});
    for (const auto& [place, character] : order)
        Append(character, typeface, inWritingOrder[place].index);
}

TextLayout::TextLayout(std::string_view text, Typeface typeface, float wrapWidth) : typeface(typeface), lines(1)
{
    // The layout starts with one line, so `lines.back()` is valid from the first letter on. A line
    // feed takes up an index although it leaves no letter.
    for (int index = 0; const char32_t character : ToLetterForms(text)) {
        if (character == '\n')
            lines.emplace_back();
        else
            lines.back().Append(character, typeface, index);
        if (lines.back().Width() - TOLERANCE > wrapWidth)
            BreakLastLine();
        ++index;
    }
    for (Line& line : lines)
        line.PutInReadingOrder(typeface);
}

void TextLayout::BreakLastLine()
{
    std::vector<Letter>& letters = lines.back().letters;
    const auto endsWord = [](const Letter& letter) { return letter.character == ' ' || letter.character == '/'; };
    // The search skips the last letter, since a break after it would move nothing. It needs a line
    // with at least one letter, so `wrapWidth` must not be negative. A single long word has no
    // place to break and stays whole.
    const auto space = std::find_if(letters.rbegin() + 1, letters.rend(), endsWord);
    if (space == letters.rend())
        return;
    Line next;
    // `space.base()` is the letter after the break: "ab cd" keeps "ab " and moves "cd", which
    // starts again at 0.
    for (auto letter = space.base(); letter != letters.end(); ++letter)
        next.Append(letter->character, typeface, letter->index);
    letters.erase(space.base(), letters.end());
    // This comes last because growing `lines` may move its elements and leave `letters` dangling.
    lines.push_back(std::move(next));
}

void TextLayout::Truncate(Vec2 room)
{
    // A room 3 ems high holds 3 / 1.2 = 2.5, so two lines. The tolerance keeps a room of exactly
    // two lines from being rounded down to one, and one line is kept however low the room is.
    const auto lineCount =
        std::max<std::size_t>(static_cast<std::size_t>(std::max(room.y, 0.0f) / LINE_HEIGHT + TOLERANCE), 1);
    const bool losesLines = lines.size() > lineCount;
    lines.resize(std::min(lines.size(), lineCount));
    const float markWidth = Font::Of(typeface).Advance(ELLIPSIS);
    for (Line& line : lines) {
        // A last line that fits still gets the mark if lines after it were dropped.
        if (line.Width() - TOLERANCE <= room.x && !(losesLines && &line == &lines.back()))
            continue;
        // In a room narrower than the mark all letters go and the mark stands alone.
        while (!line.letters.empty() && line.Width() + markWidth > room.x)
            line.letters.pop_back();
        line.Append(ELLIPSIS, typeface, 0);
    }
}

Vec2 TextLayout::Size() const
{
    float width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.Width());
    return {width, static_cast<float>(lines.size()) * LINE_HEIGHT};
}

void TextLayout::Draw(Painter& painter, const Transform& toScreen, const Rect& box, const Look& look) const
{
    const TextStyle& style = look.style;
    const int rasterSize = RasterSize(style.size * toScreen.Magnification());
    // Size 40 magnified 2.5 times needs 100 pixels and is rasterised at 96, so a raster pixel
    // spans 40 / 96 units and the transform makes up the difference.
    const float unitsPerPixel = style.size / static_cast<float>(rasterSize);
    const float top = box.min.y + (box.Height() - Size().y * style.size) * Share(look.verticalAlign);

    const auto drawLetters = [&](Colour colour, float outline) {
        // Capitals are centred in their line, which is what looks centred in a button.
        float baseline = top + (LINE_HEIGHT + Font::Of(typeface).CapHeight()) / 2 * style.size;
        for (const Line& line : lines) {
            const float left = box.min.x + (box.Width() - line.Width() * style.size) * Share(look.align);
            for (const Letter& letter : line.letters) {
                // Letters held back are skipped, not removed, so those shown do not shift as more
                // appear.
                if (letter.character == ' ' || (look.visibleCharacters >= 0 && letter.index >= look.visibleCharacters))
                    continue;
                Transform pen = toScreen * Transform::Of({left + letter.x * style.size, baseline}, Vec2(unitsPerPixel));
                pen.origin.y = std::round(pen.origin.y);
                painter.DrawRegion(letter.font->Glyph(painter.GetAtlas(), letter.character, rasterSize, outline), pen,
                                   {colour});
            }
            baseline += LINE_HEIGHT * style.size;
        }
    };
    // All outlines are drawn ahead of all fills, so no outline covers the letter next to it. The
    // width is converted to raster pixels: 2 units at 40 / 96 are 4.8.
    if (style.outline > 0)
        drawLetters(style.outlineColour, style.outline / unitsPerPixel);
    drawLetters(style.colour, 0);
}

} // namespace corvane::engine
