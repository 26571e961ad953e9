#pragma once

#include "engine/math/rect.h"

#include <cstdint>
#include <iterator>

namespace corvane::engine {

/// A seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// From 0 to 1, both included.
    float Value();
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From `min` up to but not including `max`; `min` when there is nothing to choose from.
    int Range(int min, int max);
    /// Draws x first, then y.
    Vec2 PointIn(const Rect& area);

    /// The list must not be empty.
    template <class List>
    decltype(auto) Pick(List&& list)
    {
        return std::begin(list)[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// For everything that changes what happens in the game.
Random& RulesRandom();
/// For what is only seen or heard, so that drawing a game never changes it.
Random& CosmeticRandom();
void SeedRandom(std::uint64_t seed);

} // namespace corvane::engine
