/*
 * Puts a picture and a closed button of the same bounds at one place.
 */
#include "menu/tutorial/stage/mock_building.h"

#include "core/touch/world_button.h"
#include "engine/graphics/sprite_renderer.h"

namespace corvane {

MockBuilding::MockBuilding(Vec2 place, Sprite sprite, int layer)
    : image(Add<engine::SpriteRenderer>(sprite, layer)), button(AddNamed<WorldButton>("button", sprite.WorldBounds()))
{
    position = place;
    button.SetInteractable(false);
}

Vec2 MockBuilding::Top() const
{
    // The x of 0 is the building's own position, not the middle of the bounds.
    return {0, image.GetSprite().WorldBounds().max.y};
}

} // namespace corvane
