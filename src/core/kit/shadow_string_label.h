#pragma once

#include "core/engine_names.h"
#include "engine/ui/label.h"

namespace corvane {

/// A label over a shadow of itself.
class ShadowStringLabel : public engine::Widget {
public:
    ShadowStringLabel(const std::string& text, engine::TextStyle style, Colour shadowColour,
                      engine::Align align = engine::Align::Centre);

    void SetText(const std::string& text);
    /// The shadow keeps its own colour.
    void SetColor(Colour color) { label.style.colour = color; }
    Vec2 PreferredSize(float width) const override { return label.PreferredSize(width); }

private:
    engine::Label& shadowLabel;
    engine::Label& label;
};

} // namespace corvane
