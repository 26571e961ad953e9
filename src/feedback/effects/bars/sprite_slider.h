#pragma once

#include "core/engine_names.h"

namespace corvane {

namespace engine {
class SpriteRenderer;
}

/// A meter in the world: a track, and a fill that grows from its left end. Its glides run in game time.
class SpriteSlider : public Node {
public:
    /// The track's size in world units.
    static Vec2 TrackSize();

    /// `lerpRate` runs from 0 to 1 over seconds, and must outlive the meter.
    SpriteSlider(Colour fillColour, const Curve& lerpRate, float maxValue = 1);

    void SetValue(float newValue) { Begin(value, newValue); }
    void SetMaxValue(float newMaxValue) { Begin(maxValue, newMaxValue); }
    void ForceSetValue(float newValue) { Force(value, newValue); }
    void ForceSetMaxValue(float newMaxValue) { Force(maxValue, newMaxValue); }
    /// How much of the track is filled, from 0 to 1. Without a maximum it is full.
    float Share() const { return maxValue.now > 0 ? Clamp01(value.now / maxValue.now) : 1; }

    void SetOpacity(float opacity);
    float GetOpacity() const;

private:
    struct Quantity {
        float now = 0;
        RoutineHandle glide;
    };

    void Begin(Quantity& quantity, float target);
    void Force(Quantity& quantity, float target);
    Routine Glide(float* quantity, float target);
    void Refresh();

    const Curve& lerpRate;
    Quantity value;
    Quantity maxValue;
    engine::SpriteRenderer& trackSprite;
    engine::SpriteRenderer& fillSprite;
};

} // namespace corvane
