/*
 * Gathers once the drawables under a node that are themselves active, then overwrites the alpha of
 * each on request, skipping references that have become null.
 */
#include "core/kit/sprite_group.h"

#include "engine/graphics/drawable.h"

namespace corvane {

SpriteGroup::SpriteGroup(Node& root)
{
    root.ForEach<engine::Drawable>([this](engine::Drawable& sprite) {
        if (sprite.IsActiveSelf())
            childrenSprites.emplace_back(&sprite);
    });
}

void SpriteGroup::SetAlpha(float alpha)
{
    for (engine::Drawable* sprite : childrenSprites)
        if (sprite)
            sprite->colour.a = alpha;
}

} // namespace corvane
