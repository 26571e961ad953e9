/*
 * Builds curves by choosing the slopes at their keys, and evaluates them as cubics between
 * neighbours. Evaluate relies on the keys being in order of time, which nothing here checks.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace corvane::engine {

Curve Curve::Through(std::vector<Key> keys)
{
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // Two keys at one time make a step, and have no slope to divide out.
        const float slope = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
        keys[i - 1].outTangent = keys[i].inTangent = slope;
    }
    return Curve(std::move(keys));
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    return Through({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    // Tangents left out are 0, so the curve is level at both ends.
    return {{startTime, startValue}, {endTime, endValue}};
}

Curve Curve::EaseOut(float startTime, float startValue, float endTime, float endValue)
{
    Curve curve = Linear(startTime, startValue, endTime, endValue);
    curve.keys.front().outTangent *= 2.5f;
    curve.keys.back().inTangent = 0;
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // The next key is strictly later than the time, so the span below is above 0, and of keys at
    // one time the last counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    const float out = from.outTangent * span;
    const float in = next->inTangent * span;
    // From 0 to 1 with level ends, t = 0.25 gives 0.0625 * (3 - 0.5) = 0.15625.
    return from.value + t * (out + t * (3 * rise - 2 * out - in + t * (out + in - 2 * rise)));
}

} // namespace corvane::engine
