#pragma once

#include "engine/math/colour.h"

namespace corvane::engine {

enum class Typeface { Body, BodyBold, Title, Logo };

enum class Align { Start, Centre, End };

/// The share of any spare room that lies before what is aligned.
constexpr float Share(Align align)
{
    return static_cast<float>(align) / 2;
}

struct TextStyle {
    Typeface typeface = Typeface::Body;
    /// The em, in reference pixels on the screen and in drawing units in the world.
    float size = 36;
    Colour colour;
    /// The width of an edge around the letters, in the units of `size`.
    float outline = 0;
    Colour outlineColour;

    constexpr TextStyle WithColour(Colour newColour) const
    {
        return {typeface, size, newColour, outline, outlineColour};
    }
    constexpr TextStyle WithSize(float newSize) const { return {typeface, newSize, colour, outline, outlineColour}; }

    bool operator==(const TextStyle&) const = default;
};

} // namespace corvane::engine
