/*
 * Keeps two layouts of its text: one at full size, from which PreferredSize measures, and one
 * shrunk to the box, which Draw paints. Each is reused as long as the conditions it was made under
 * still hold.
 */
#include "engine/ui/label.h"

namespace corvane::engine {

namespace {

constexpr float SMALLEST_SHARE = 0.6f;
constexpr float SHRINK_STEP = 0.04f;
/// In ems: the leading above the first line and below the last may overhang.
constexpr float LEADING = TextLayout::LINE_HEIGHT - 1;

} // namespace

Label::Label(std::string text, TextStyle style, Align align) : style(style), align(align), text(std::move(text)) {}

void Label::SetText(std::string newText)
{
    if (newText == text)
        return;
    text = std::move(newText);
    // The conditions do not include the text, so both layouts have to be dropped here.
    measured.reset();
    fitted.reset();
}

Vec2 Label::PreferredSize(float width) const
{
    // Without wrapping the width makes no difference and is stored as 0, so a new width does not
    // cause a new layout.
    const Conditions conditions{style.typeface, style.size, wraps, {wraps ? width : 0, 0}};
    if (!measured || measured->conditions != conditions)
        measured = {conditions, LayOut(style.size, width), style.size};
    return measured->layout.Size() * style.size;
}

TextLayout Label::LayOut(float size, float width) const
{
    return {text, style.typeface, wraps ? width / size : TextLayout::UNLIMITED};
}

const Label::Typeset& Label::FitInto(Vec2 room) const
{
    const Conditions conditions{style.typeface, style.size, wraps, glm::round(room)};
    if (fitted && fitted->conditions == conditions)
        return *fitted;
    for (float share = 1;; share -= SHRINK_STEP) {
        const float size = style.size * share;
        // A box 40 high takes a line of size 40: 41 / 40 + 0.2 = 1.225 ems against the 1.2 needed.
        // The extra unit absorbs rounding.
        const Vec2 roomInEms = (room + 1.0f) / size + Vec2(0, LEADING);
        fitted = {conditions, LayOut(size, room.x), size};
        const Vec2 needed = fitted->layout.Size();
        if (needed.x <= roomInEms.x && needed.y <= roomInEms.y)
            return *fitted;
        // Shrinking stops at about 0.6 of the size, and what still does not fit is cut.
        if (share <= SMALLEST_SHARE) {
            fitted->layout.Truncate(roomInEms);
            return *fitted;
        }
    }
}

void Label::Draw(Painter& painter, const Transform& toScreen, const Rect& own, float alpha) const
{
    if (text.empty())
        return;
    const Typeset& typeset = FitInto(own.Size());
    TextStyle shown = style.WithSize(typeset.size);
    shown.colour.a *= alpha;
    shown.outlineColour.a *= alpha;
    typeset.layout.Draw(painter, toScreen, own, {shown, align, verticalAlign, visibleCharacters});
}

} // namespace corvane::engine
