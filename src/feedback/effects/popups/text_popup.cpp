#include "feedback/effects/popups/text_popup.h"

#include "engine/graphics/text_renderer.h"
#include "engine/text/locale.h"

namespace corvane {

TextPopup::TextPopup(const Style& style) : FloatingPopup(style)
{
    ShiftAtRandom();
}

void TextPopup::SetValue(const std::string& text, Colour colour, bool allCaps, Action onFinish)
{
    // In capitals or not, a message is set in the regular face; only the numbers that float up are bold.
    label.SetText(allCaps ? engine::ToUpper(text) : text);
    label.style.typeface = engine::Typeface::Body;
    label.style.colour = colour;
    executeOnFinish = std::move(onFinish);
}

void TextPopup::OnAnimationFinished()
{
    FloatingPopup::OnAnimationFinished();
    if (const Action action = std::exchange(executeOnFinish, {}))
        action();
}

} // namespace corvane
