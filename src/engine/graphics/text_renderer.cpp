/*
 * Measures and draws a line of text from a layout that is kept until the text or the typeface
 * changes. Size, alignment and colours are applied to that layout afterwards, so changing them
 * costs no new one.
 */
#include "engine/graphics/text_renderer.h"

#include "engine/graphics/sprite.h"

namespace corvane::engine {

TextRenderer::TextRenderer(std::string text, TextStyle style) : style(style), text(std::move(text)) {}

void TextRenderer::SetText(std::string newText)
{
    if (newText != text)
        layout.reset();
    text = std::move(newText);
}

const TextLayout& TextRenderer::Layout() const
{
    if (!layout || layout->GetTypeface() != style.typeface)
        layout.emplace(text, style.typeface);
    return *layout;
}

Rect TextRenderer::BoxInUnits() const
{
    const Vec2 size = Layout().Size() * style.size;
    // Centred, a line of 200 by 40 units has its corner at (-100, -20); with Align::Start it is at
    // (0, -20).
    const Vec2 corner = -size * Vec2(Share(align), 0.5f);
    return {corner, corner + size};
}

Rect TextRenderer::WorldBounds() const
{
    return (WorldTransform() * Transform::Of({}, Vec2(1 / Sprite::UNITS_PER_WORLD_UNIT)))(BoxInUnits());
}

void TextRenderer::Draw(Painter& painter, const Transform& toScreen) const
{
    const Transform fromUnits = toScreen * Transform::Of({}, Vec2(1, -1) / Sprite::UNITS_PER_WORLD_UNIT);
    TextStyle tinted = style.WithColour(style.colour * colour);
    // The outline keeps its own hue but fades with the drawable.
    tinted.outlineColour.a *= colour.a;
    Layout().Draw(painter, fromUnits, BoxInUnits(), {.style = tinted, .align = align});
}

} // namespace corvane::engine
