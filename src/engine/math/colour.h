/*
 * Holds a colour as four floats with arithmetic part by part. Nothing is clamped, so sums may pass
 * 1 and differences may fall below 0, and alpha is reckoned like the other parts.
 */
#pragma once

#include <cstdint>

namespace corvane::engine {

/// A colour with straight alpha, each part from 0 to 1. White unless told otherwise.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1)
    {
        // Bits above the lowest 24 are ignored: 0xFF8000 gives 1, about 0.502 and 0.
        const auto part = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {part(16), part(8), part(0), alpha};
    }

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Colour operator+(Colour other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Colour operator-(Colour other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Colour operator*(Colour other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Colour operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Colour&) const = default;
};

} // namespace corvane::engine
