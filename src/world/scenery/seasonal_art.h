#pragma once

#include "core/constants/season_state.h"
#include "core/engine_names.h"
#include "engine/graphics/sprite.h"
#include "engine/math/transform.h"

#include <array>

namespace corvane {

namespace engine {
class Painter;
}
struct SeasonLook;

/// A drawing that has a frame for each season state ("season_0" and on), or one picture for the whole year.
struct SeasonalArt {
    /// Cross-fades while the season changes. `toScreen` leads from world units around the pivot, y up.
    void Draw(engine::Painter& painter, const engine::Transform& toScreen, Colour colour, const SeasonLook& look) const;

    std::array<Sprite, SEASON_STATE_COUNT> sprites;
    /// Around the pivot in world units, whatever the season.
    Rect bounds;
};

/// Data files give the drawing's name. An unknown one is refused.
void Transfer(Archive& archive, SeasonalArt& art);

} // namespace corvane
