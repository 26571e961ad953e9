#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/text_style.h"
#include "engine/math/rect.h"
#include "engine/text/text_layout.h"

#include <string>

namespace corvane::engine {

/// A line of text in the world, centred on the node's position. It is only laid out when it is drawn or measured.
class TextRenderer : public Drawable {
public:
    TextRenderer(std::string text, TextStyle style);

    void SetText(std::string newText);
    const std::string& GetText() const { return text; }
    Rect WorldBounds() const;

    TextStyle style;
    /// Which part of the line stands at the node's position.
    Align align = Align::Centre;

private:
    void Draw(Painter& painter, const Transform& toScreen) const override;
    const TextLayout& Layout() const;
    Rect BoxInUnits() const;

    std::string text;
    mutable std::optional<TextLayout> layout;
};

} // namespace corvane::engine
