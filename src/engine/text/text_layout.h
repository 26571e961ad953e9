#pragma once

#include "engine/graphics/text_style.h"
#include "engine/math/transform.h"

#include <limits>
#include <string>
#include <vector>

namespace corvane::engine {

class Font;
class Painter;

/// A text broken into lines, with each letter in its place. Measures are in ems.
class TextLayout {
public:
    static constexpr float LINE_HEIGHT = 1.2f;
    static constexpr float UNLIMITED = std::numeric_limits<float>::max();

    struct Look {
        TextStyle style;
        Align align = Align::Start;
        Align verticalAlign = Align::Centre;
        /// Negative for all.
        int visibleCharacters = -1;
    };

    /// Lines longer than `wrapWidth` are broken between words, or after a slash. Right-to-left writing reads from
    /// the right.
    TextLayout(std::string_view text, Typeface typeface, float wrapWidth = UNLIMITED);

    /// Cuts off what lies outside `room`, and marks each cut with an ellipsis.
    void Truncate(Vec2 room);
    Vec2 Size() const;
    Typeface GetTypeface() const { return typeface; }
    /// `box` is in the units of the style's size.
    void Draw(Painter& painter, const Transform& toScreen, const Rect& box, const Look& look) const;

private:
    struct Letter {
        char32_t character;
        Font* font;
        float x;
        /// Its place in the text.
        int index;
    };

    struct Line {
        void Append(char32_t character, Typeface typeface, int index);
        /// Without the spaces at its end.
        float Width() const;
        /// Its letters come in the order in which they are written, and go in the order in which they are seen.
        void PutInReadingOrder(Typeface typeface);

        std::vector<Letter> letters;
    };

    void BreakLastLine();

    Typeface typeface;
    std::vector<Line> lines;
};

} // namespace corvane::engine
