/*
 * Shows a marker that changes size and opacity with its age and destroys itself when the opacity
 * curve ends.
 */
#include "feedback/effects/popups/zombie_alert_popup.h"

#include "engine/data/archive.h"
#include "engine/graphics/sprite_renderer.h"
#include "feedback/effects/overlay.h"

namespace corvane {

void ZombieAlertPopup::Style::Properties(Archive& archive)
{
    archive("size", size);
    archive("opacity", opacity);
}

ZombieAlertPopup::ZombieAlertPopup(const Style& style, float height)
    : style(style), mark(Add<engine::SpriteRenderer>(Sprite::Named("effects/alert"), Overlay::ICON_LAYER))
{
    mark.position.y = height;
    mark.lit = false;
    mark.colour.a = 0;
}

void ZombieAlertPopup::OnLateUpdate()
{
    age += Time::Delta();
    // Only the mark is scaled and not the node, so its height above the feet stays the same at any
    // zoom.
    mark.scale = Vec2(style.size.Evaluate(age) * Overlay::Scale());
    mark.colour.a = style.opacity.Evaluate(age);
    if (age >= style.opacity.Duration())
        DestroyPopup();
}

} // namespace corvane
