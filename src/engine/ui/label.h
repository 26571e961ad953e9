#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/widget.h"

#include <string>

namespace corvane::engine {

/// UTF-8 text on the screen. It is laid out again only when its text, style or size changes. Text that does not
/// fit is drawn smaller, and as a last resort ends in an ellipsis: it never leaves the widget.
class Label : public Widget {
public:
    Label(std::string text, TextStyle style, Align align = Align::Start);

    void SetText(std::string newText);
    const std::string& GetText() const { return text; }
    Vec2 PreferredSize(float width) const override;

    TextStyle style;
    Align align;
    Align verticalAlign = Align::Centre;
    /// Breaks lines between words. A line feed always breaks.
    bool wraps = false;
    /// Shows only so many characters, laid out as part of the whole text; negative shows all.
    int visibleCharacters = -1;

private:
    struct Conditions {
        Typeface typeface;
        float size;
        bool wraps;
        Vec2 room;

        bool operator==(const Conditions&) const = default;
    };

    /// A layout, what it was made for, and the size at which it fits.
    struct Typeset {
        Conditions conditions;
        TextLayout layout;
        float size;
    };

    void Draw(Painter& painter, const Transform& toScreen, const Rect& own, float alpha) const override;
    TextLayout LayOut(float size, float width) const;
    const Typeset& FitInto(Vec2 room) const;

    std::string text;
    mutable std::optional<Typeset> measured;
    mutable std::optional<Typeset> fitted;
};

} // namespace corvane::engine
