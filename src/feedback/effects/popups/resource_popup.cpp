#include "feedback/effects/popups/resource_popup.h"

#include "core/assets/resource_access.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_renderer.h"
#include "feedback/effects/overlay.h"

namespace corvane {

namespace {

/// The side of every icon's drawing, in its own units.
constexpr float ICON_SIDE = 64;
/// Of the text's size.
constexpr float ICON_SHARE = 1.2f;
/// From the end of the number to the icon's centre, in lines.
constexpr float ICON_OFFSET = 0.6f;

} // namespace

ResourcePopup::ResourcePopup(const Style& style)
    : FloatingPopup(style), icon(content.Add<engine::SpriteRenderer>(Sprite(), Overlay::ICON_LAYER))
{
    // Number and icon meet in the middle, so the number need not be measured.
    label.align = engine::Align::End;
    icon.position.x = LineHeight(style) * ICON_OFFSET;
    icon.scale = Vec2(style.textSize * ICON_SHARE / ICON_SIDE);
    icon.lit = false;
    icon.colour = label.colour;
}

float ResourcePopup::LineHeight(const Style& style)
{
    return style.textSize * ICON_SHARE / Sprite::UNITS_PER_WORLD_UNIT;
}

void ResourcePopup::Initialise(int value, Resource resourceType, bool useRandomXPos)
{
    if (useRandomXPos)
        ShiftAtRandom();
    SetValue(value, resourceType);
}

void ResourcePopup::SetValue(int value, Resource resourceType)
{
    ShowNumber(value);
    icon.SetSprite(ResourceAccess::RESOURCE_ICONS[resourceType]);
}

Sprite ResourcePopup::GetIcon() const
{
    return icon.GetSprite();
}

void ResourcePopup::SetOpacity(float opacity)
{
    FloatingPopup::SetOpacity(opacity);
    // The icon is tinted like the number: a cost shows in the colour of a loss.
    icon.colour = label.style.colour * label.colour;
}

} // namespace corvane
