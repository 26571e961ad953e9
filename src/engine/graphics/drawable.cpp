/*
 * Lists every live drawable and composes its world transform from its ancestors.
 */
#include "engine/graphics/drawable.h"

namespace corvane::engine {

Drawable::Drawable() : placeInAll(all.size())
{
    all.push_back(this);
}

Drawable::~Drawable()
{
    // The last drawable moves into the freed place, so its index must follow; this reorders the
    // list.
    all.back()->placeInAll = placeInAll;
    all[placeInAll] = all.back();
    all.pop_back();
}

Transform Drawable::WorldTransform() const
{
    Transform transform = Transform::Of(position, scale, rotation);
    for (const Node* node = Parent(); node; node = node->Parent())
        transform = Transform::Of(node->position, node->scale, node->rotation) * transform;
    return transform;
}

} // namespace corvane::engine
