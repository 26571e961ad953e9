#pragma once

#include "core/engine_names.h"

#include <vector>

namespace corvane {

namespace engine {
class Drawable;
}

/// One opacity for all the sprites that are switched on at or below a node when the group is made.
class SpriteGroup {
public:
    SpriteGroup() = default;
    explicit SpriteGroup(Node& root);

    void SetAlpha(float alpha);

private:
    std::vector<Ref<engine::Drawable>> childrenSprites;
};

} // namespace corvane
