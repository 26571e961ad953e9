#pragma once

#include "engine/graphics/sprite.h"
#include "engine/math/colour.h"
#include "engine/scene/event.h"
#include "engine/ui/widget.h"

namespace corvane::engine {

class Image;

/// A value from 0 to a maximum, shown as a filled track. With a handle the player can set it by touch.
class Slider : public Widget {
public:
    struct Look {
        /// Both are nine-slices.
        Sprite track;
        Sprite fill;
        Colour fillColour;
        /// Between the track's edge and the fill.
        float inset = 0;
        /// The track is centred in the widget; 0 gives it the whole height.
        float trackHeight = 0;
        Sprite handle;
        Vec2 handleSize{};
    };

    explicit Slider(const Look& look);

    float GetValue() const { return value; }
    float GetMaxValue() const { return maxValue; }
    /// Kept within 0 and the maximum, which starts at 1.
    void SetValue(float newValue);
    void SetMaxValue(float newMaxValue);
    void SetFillColour(Colour colour);

    /// Raised only for what the player does.
    Event<float> dragged;
    Event<> released;

private:
    void Arrange(std::span<Widget* const> shown) const override;
    void OnPointerDown(const Touch& touch) override { OnPointerMove(touch); }
    void OnPointerMove(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override { released.Raise(); }
    void OnPointerCancel() override { released.Raise(); }

    Look look;
    Image& track;
    Image& filling;
    Image& handle;
    float value = 0;
    float maxValue = 1;
};

} // namespace corvane::engine
