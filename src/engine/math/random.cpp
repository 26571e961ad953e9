/*
 * Advances a 64-bit state for each 32-bit number and shapes that into fractions, ranges and
 * points, so results follow from the seed and the order of calls.
 */
#include "engine/math/random.h"

namespace corvane::engine {

float Random::Value()
{
    constexpr std::uint32_t LARGEST = (1 << 24) - 1;
    // Keeps the top 24 bits, which a float holds exactly, so the largest draw gives exactly 1.
    return static_cast<float>(Next() >> 8) / LARGEST;
}

float Random::Range(float min, float max)
{
    return Lerp(min, max, Value());
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Taken in 64 bits because the span can exceed an int.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // With 6 choices, a draw of 2^31 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * choices >> 32));
}

Vec2 Random::PointIn(const Rect& area)
{
    const float x = Range(area.min.x, area.max.x);
    return {x, Range(area.min.y, area.max.y)};
}

std::uint32_t Random::Next()
{
    // SplitMix64: any seed, even 0, starts a good sequence.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

Random& RulesRandom()
{
    static Random random;
    return random;
}

Random& CosmeticRandom()
{
    static Random random(1);
    return random;
}

void SeedRandom(std::uint64_t seed)
{
    // Flipping the seed's bits starts the two generators from different states.
    RulesRandom() = Random(seed);
    CosmeticRandom() = Random(~seed);
}

} // namespace corvane::engine
