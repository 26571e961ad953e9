/*
 * Runs the life of a floating text: each late update ages it, sets its size, height and opacity,
 * and calls OnAnimationFinished once the opacity curve has run out. Subclasses fill the label and
 * may override the fading and the ending.
 */
#include "feedback/effects/popups/floating_popup.h"

#include "core/kit/theme.h"
#include "engine/data/archive.h"
#include "engine/graphics/text_renderer.h"
#include "feedback/effects/overlay.h"

namespace corvane {

namespace {

/// Of the text's size.
constexpr float OUTLINE_SHARE = 0.12f;

engine::TextStyle Lettering(const FloatingPopup::Style& style)
{
    return {engine::Typeface::BodyBold, style.textSize, style.colour, style.textSize * OUTLINE_SHARE, Theme::INK};
}

} // namespace

void FloatingPopup::Style::Properties(Archive& archive)
{
    archive("textSize", textSize);
    archive("colour", colour);
    // Set before the optional read, so that a style without a loss colour shows losses in its
    // ordinary one.
    lossColour = colour;
    archive.Optional("lossColour", lossColour);
    archive("xMin", xMin);
    archive("xMax", xMax);
    archive("lift", lift);
    archive("height", height);
    archive("opacity", opacity);
    archive.Require(textSize > 0, "textSize", "must be above 0");
    archive.Require(xMin <= xMax, "xMin", "must not be above xMax");
}

FloatingPopup::FloatingPopup(const Style& style)
    : style(style), content(Add<Node>()), label(content.Add<engine::TextRenderer>("", Lettering(style)))
{
    label.layer = Overlay::TEXT_LAYER;
    label.lit = false;
    // Unseen until the first update has placed and scaled it.
    label.colour.a = 0;
}

const std::string& FloatingPopup::GetText() const
{
    return label.GetText();
}

const engine::TextStyle& FloatingPopup::GetTextStyle() const
{
    return label.style;
}

void FloatingPopup::ShiftAtRandom()
{
    content.position.x += CosmeticRandom().Range(style.xMin, style.xMax);
}

void FloatingPopup::ShowNumber(int value)
{
    // Gives "+5" for 5, "+0" for 0 and "-3" for -3.
    label.SetText(fmt::format("{:+}", value));
    label.style.colour = value < 0 ? style.lossColour : style.colour;
}

void FloatingPopup::SetOpacity(float opacity)
{
    label.colour.a = opacity;
}

void FloatingPopup::OnLateUpdate()
{
    age += Time::Delta();
    const float enlargement = Overlay::Scale();
    // Whatever it hangs on may be mirrored or enlarged; the text must not be.
    scale = enlargement / Parent()->WorldScale();
    // The node's scale multiplies this position, so the lift is divided by it beforehand: at an
    // enlargement of 2, a lift of 0.5 becomes 0.25 here and 0.5 again in the world. The height is
    // left to grow.
    content.position.y = style.lift / enlargement + style.height.Evaluate(age);
    SetOpacity(style.opacity.Evaluate(age));
    // A popup that is already destroyed must not finish again, since an override may run an
    // action.
    if (age >= style.opacity.Duration() && !IsDestroyed())
        OnAnimationFinished();
}

} // namespace corvane
