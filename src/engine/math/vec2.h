#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace corvane::engine {

using Vec2 = glm::vec2;

/// Whether two points are closer than a hundred-thousandth of a unit.
inline bool NearlyEqual(Vec2 a, Vec2 b)
{
    return glm::dot(a - b, a - b) < 1e-10f;
}

inline float Clamp01(float value)
{
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Blends from `from` to `to`. The factor is limited to 0..1, and at 1 the result is exactly `to`.
template <class T>
T Lerp(const T& from, const T& to, float factor)
{
    return factor >= 1 ? to : from + (to - from) * Clamp01(factor);
}

} // namespace corvane::engine
