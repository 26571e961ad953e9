/*
 * Blends between the two keys around a time, and gives white, the default colour, without keys.
 */
#include "engine/math/gradient.h"

#include "engine/math/vec2.h"

#include <algorithm>

namespace corvane::engine {

Colour Gradient::Evaluate(float time) const
{
    if (keys.empty())
        return {};
    // The next key is strictly later, so the division below is never by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().colour;
    if (next == keys.end())
        return keys.back().colour;
    const Key& from = next[-1];
    return Lerp(from.colour, next->colour, (time - from.time) / (next->time - from.time));
}

} // namespace corvane::engine
