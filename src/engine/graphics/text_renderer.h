#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/text_style.h"
#include "engine/math/rect.h"

#include <string>

namespace corvane::engine {

/// A line of text in the world, centred on the node's position. It is only laid out when it is drawn or measured.
class TextRenderer : public Drawable {
public:
    TextRenderer(std::string text, TextStyle style);

    void SetText(std::string newText);
    const std::string& GetText() const;
    Rect WorldBounds() const;

    TextStyle style;
    /// Which part of the line stands at the node's position.
    Align align = Align::Centre;
};

} // namespace corvane::engine
