#pragma once

#include "engine/math/rect.h"

#include <cmath>
#include <numbers>

namespace corvane::engine {

/// Maps the points of one plane into another: where the origin lands, and what becomes of a step along each axis.
struct Transform {
    /// Scales, then turns from the x axis towards the y axis, then moves.
    static Transform Of(Vec2 position, Vec2 scale, float degrees = 0)
    {
        if (degrees == 0)
            return {position, {scale.x, 0}, {0, scale.y}};
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        const Vec2 along(std::cos(angle), std::sin(angle));
        return {position, along * scale.x, Vec2(-along.y, along.x) * scale.y};
    }

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    /// The box around where `box` lands.
    Rect operator()(const Rect& box) const
    {
        return Rect::Around((*this)(box.Centre()), glm::abs(xAxis) * box.Width() + glm::abs(yAxis) * box.Height());
    }

    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const
    {
        const Transform linear{{}, xAxis, yAxis};
        return {(*this)(inner.origin), linear(inner.xAxis), linear(inner.yAxis)};
    }

    /// Leads back from where this leads. It must not flatten the plane.
    Transform Inverse() const
    {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        const Transform linear{{}, Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
        return {-linear(origin), linear.xAxis, linear.yAxis};
    }

    /// The most by which it stretches either axis.
    float Magnification() const { return std::sqrt(std::max(glm::dot(xAxis, xAxis), glm::dot(yAxis, yAxis))); }

    Vec2 origin{};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
};

} // namespace corvane::engine
