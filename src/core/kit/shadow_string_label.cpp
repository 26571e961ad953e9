/*
 * Draws a text twice, the shadow added first and then shifted by the theme's offset, and changes
 * both labels together so that they show the same words.
 */
#include "core/kit/shadow_string_label.h"

#include "core/kit/theme.h"

namespace corvane {

ShadowStringLabel::ShadowStringLabel(const std::string& text, engine::TextStyle style, Colour shadowColour,
                                     engine::Align align)
    : shadowLabel(Add<engine::Label>(text, style.WithColour(shadowColour), align)),
      label(AddNamed<engine::Label>("text", text, style, align))
{
    shadowLabel.position = Theme::TEXT_SHADOW;
}

void ShadowStringLabel::SetText(const std::string& text)
{
    shadowLabel.SetText(text);
    label.SetText(text);
}

} // namespace corvane
