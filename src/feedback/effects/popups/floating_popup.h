#pragma once

#include "core/engine_names.h"
#include "engine/graphics/text_style.h"

namespace corvane {

namespace engine {
class TextRenderer;
}

/// A line of text that rises from a place in the world, fades and removes itself, in game time.
class FloatingPopup : public Node {
public:
    /// Lengths are world units at the close view; a popup grows as the camera draws back.
    struct Style {
        void Properties(Archive& archive);

        /// Drawing units.
        float textSize = 22;
        Colour colour;
        /// For negative numbers.
        Colour lossColour;
        /// The range of the random sideways offset.
        float xMin = 0;
        float xMax = 0;
        /// Where it starts above its place. This alone does not grow, so that it clears a head at any zoom.
        float lift = 0;
        /// Over seconds. The popup lasts until the last key of `opacity`.
        Curve height;
        Curve opacity;
    };

    const std::string& GetText() const;
    const engine::TextStyle& GetTextStyle() const;
    virtual void OnAnimationFinished() { Destroy(); }

protected:
    explicit FloatingPopup(const Style& style);

    void ShiftAtRandom();
    /// With a plus sign unless it is negative.
    void ShowNumber(int value);
    virtual void SetOpacity(float opacity);

    const Style& style;
    /// What rises: the label and whatever goes with it.
    Node& content;
    engine::TextRenderer& label;

private:
    void OnLateUpdate() override;

    float age = 0;
};

} // namespace corvane
