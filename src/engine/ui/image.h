#pragma once

#include "engine/graphics/sprite.h"
#include "engine/math/colour.h"
#include "engine/ui/widget.h"

namespace corvane::engine {

struct Paint;

/// A sprite on the screen. A nine-slice always fills the widget.
class Image : public Widget {
public:
    enum class Fit {
        /// The whole view box, keeping its shape.
        Contain,
        /// What is painted of it, keeping its shape: for world sprites, whose view boxes are loose.
        ContainPainted,
        /// Fills the widget keeping its shape, and is cut off at the edges.
        Cover,
        Stretch,
    };
    /// How `fillAmount` cuts it: from the left, or clockwise from the top.
    enum class Fill { Horizontal, Radial };

    explicit Image(Sprite sprite = {}, Fit fit = Fit::Contain);
    /// A plain sheet of colour.
    explicit Image(Colour colour);

    /// Without one nothing is drawn, unless it was made as a sheet.
    Sprite sprite;
    Fit fit = Fit::Contain;
    /// Which point of the picture lies on the same point of the widget when their shapes differ.
    Vec2 pivot = Anchor::CENTRE;
    Colour colour;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    bool flipX = false;

private:
    void Draw(Painter& painter, const Transform& toScreen, const Rect& own, float alpha) const override;
    void DrawFitted(Painter& painter, const Transform& toScreen, const Rect& own, const Rect& filled,
                    const Paint& paint) const;
    void DrawSliced(Painter& painter, const Transform& toScreen, const Rect& area, const Paint& paint) const;

    bool isSheet = false;
};

} // namespace corvane::engine
