#pragma once

#include "core/engine_names.h"
#include "engine/math/gradient.h"

#include <map>
#include <string>

namespace corvane {

/// What all lamps of one kind have in common.
struct LightKind {
    void Properties(Archive& archive);

    Colour colour;
    float intensity = 1;
    /// World units.
    float radius = 0;
    /// Equal hours mean always.
    int turnOnHour = 0;
    int turnOffHour = 0;
    bool flicker = false;
    /// Seconds, at most, that a flicker waits before it begins, so that lamps lit together keep out of step.
    float maxRandomFlickerDelay = 0;
};

/// The sun and the lamps: assets/data/light.json.
struct LightData {
    static const LightData& Get();
    void Properties(Archive& archive);

    /// Over the share of the day since midnight.
    engine::Gradient dayNightCycleGradient;
    engine::Gradient hordeNightCycleGradient;
    Colour nightVignette;
    /// How strongly windows, flames and eyes shine.
    Curve glowByHour;
    /// Over seconds. The flicker repeats.
    Curve fadeInCurve;
    Curve fadeOutCurve;
    Curve flickerCurve;
    std::map<std::string, LightKind> kinds;
};

/// A group of lights as other data files give it: {"kind": "windows", "at": [[x, y], ...]}.
struct LightGroupData {
    void Properties(Archive& archive);

    /// One of LightData's kinds.
    std::string kind;
    /// Around the group's node, in world units.
    std::vector<Vec2> at{Vec2()};
};

} // namespace corvane
