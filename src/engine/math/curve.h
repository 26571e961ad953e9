#pragma once

#include <initializer_list>
#include <vector>

namespace corvane::engine {

/// A keyed function of time. Before its first key and after its last it holds their values exactly.
class Curve {
public:
    /// Between two keys the curve is the cubic that leaves one and meets the other at the given slopes.
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    /// Keys must be in order of time. Without tangents the curve eases in and out of each.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    /// Straight lines from key to key, whatever their tangents.
    static Curve Through(std::vector<Key> keys);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Starts fast and settles.
    static Curve EaseOut(float startTime, float startValue, float endTime, float endValue);

    /// A curve without keys is 0 everywhere.
    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

} // namespace corvane::engine
