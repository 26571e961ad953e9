/*
 * Prepares images for an atlas: trims their empty borders, adds a halo of light and packs the
 * pixels into runs. Trimming and glowing leave the source as it is and return a new bitmap, which
 * carries the area it covers, so that a cut image still knows its place.
 */
#include "bitmap.h"

#include <algorithm>
#include <cmath>

namespace corvane::atlas {

namespace {

constexpr float HALO_STRENGTH = 0.9f;

/// A box blur along lines of `length` values, `step` apart, that begin `lineStep` apart.
void Blur(std::vector<float>& values, int length, int step, int lineStep, int radius)
{
    std::vector<float> sums(length + 1);
    for (int line = 0; line < std::ssize(values) / length; ++line) {
        for (int i = 0; i < length; ++i)
            sums[i + 1] = sums[i] + values[line * lineStep + i * step];
        for (int i = 0; i < length; ++i)
            values[line * lineStep + i * step] =
                (sums[std::min(i + radius + 1, length)] - sums[std::max(i - radius, 0)]) / (2 * radius + 1);
    }
}

} // namespace

Bitmap Bitmap::Trimmed(int margin) const
{
    // The box starts inside out, so if no pixel is found, left stays beyond right. Right and
    // bottom are exclusive: a lone pixel at x = 5 with margin 2 in a width of 10 gives 3 to 8.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[y * width + x] != 0) {
                left = std::min(left, std::max(x - margin, 0));
                top = std::min(top, std::max(y - margin, 0));
                right = std::max(right, std::min(x + 1 + margin, width));
                bottom = std::max(bottom, std::min(y + 1 + margin, height));
            }
    // An empty image shrinks to one pixel but keeps its whole area.
    if (left >= right)
        return {1, 1, area};

    // Moves the area's edges along with the cut: for an area from 0 to 1, columns 3 to 8 of 10
    // become 0.3 to 0.8.
    const auto across = [&](int x) { return std::lerp(area[0], area[2], static_cast<float>(x) / width); };
    const auto down = [&](int y) { return std::lerp(area[1], area[3], static_cast<float>(y) / height); };
    Bitmap trimmed(right - left, bottom - top, {across(left), down(top), across(right), down(bottom)});
    for (int y = top; y < bottom; ++y)
        std::copy_n(&pixels[y * width + left], trimmed.width, &trimmed.pixels[(y - top) * trimmed.width]);
    return trimmed;
}

Bitmap Bitmap::Glowing(int haloRadius) const
{
    Bitmap glow(width, height, area);
    std::vector<float> halo(pixels.size());
    // The top byte is left out, so the halo adds no alpha.
    for (const int shift : {0, 8, 16}) {
        const auto channel = [shift](Pixel pixel) { return static_cast<float>(pixel >> shift & 0xFF); };
        std::ranges::transform(pixels, halo.begin(), channel);
        // Two box blurs are round enough.
        for (int pass = 0; pass < 2; ++pass) {
            Blur(halo, width, 1, width, haloRadius);
            Blur(halo, height, width, 1, haloRadius);
        }
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const float sharp = channel(pixels[i]);
            // The halo fills what the channel lacks: 51 under a halo of 100 gives 51 + 90 * 0.8 =
            // 123, and 255 stays 255. Subtracting float sums can end just below 0, hence the lower
            // bound.
            const float screened = sharp + std::max(halo[i], 0.0f) * HALO_STRENGTH * (1 - sharp / 255);
            glow.pixels[i] |= static_cast<Pixel>(std::min(screened, 255.0f)) << shift;
        }
    }
    return glow;
}

bool Bitmap::IsOpaque() const
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel >> 24 == 0xFF; });
}

bool Bitmap::IsEmpty() const
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel == 0; });
}

void Bitmap::AppendRuns(std::vector<std::uint32_t>& words) const
{
    // Pixels without an equal neighbour are written as a count and then each pixel, equal ones as
    // a marked count and one pixel. A, B, C, C, C becomes 2, A, B, 3 with the mark, C. A count
    // must stay clear of the mark's bits.
    for (auto at = pixels.begin(); at != pixels.end();) {
        const auto repeat = std::adjacent_find(at, pixels.end());
        if (repeat != at) {
            words.push_back(static_cast<std::uint32_t>(repeat - at));
            words.insert(words.end(), at, repeat);
            at = repeat;
            continue;
        }
        at = std::find_if(repeat, pixels.end(), [&](Pixel pixel) { return pixel != *repeat; });
        words.insert(words.end(), {static_cast<std::uint32_t>(at - repeat) | engine::REPEATED_RUN, *repeat});
    }
}

} // namespace corvane::atlas
