#pragma once

#include "core/engine_names.h"
#include "engine/ui/slider.h"

namespace corvane {

/// A meter whose value and maximum glide to what they are set to, in game time. While it is hidden it takes them
/// at once. Setting it again during a glide hurries the glide.
class LerpedSlider : public engine::Slider {
public:
    explicit LerpedSlider(Colour fillColour);

    void SetValue(float newValue) { Begin(value, newValue); }
    void SetMaxValue(float newMaxValue) { Begin(maxValue, newMaxValue); }
    void ForceSetValue(float newValue) { Force(value, newValue); }
    void ForceSetMaxValue(float newMaxValue) { Force(maxValue, newMaxValue); }

private:
    struct Glide {
        float (Slider::*get)() const;
        void (Slider::*set)(float);
        float from = 0;
        float target = 0;
        float timePassed = 0;
        /// How many times it was set since it last stood still.
        int pace = 0;
    };

    void OnUpdate() override;
    void OnDisable() override;
    void Begin(Glide& glide, float target);
    void Force(Glide& glide, float target);

    Glide value{&Slider::GetValue, &Slider::SetValue};
    Glide maxValue{&Slider::GetMaxValue, &Slider::SetMaxValue};
};

} // namespace corvane
