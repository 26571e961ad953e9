#pragma once

#include "core/engine_names.h"
#include "engine/graphics/sprite_renderer.h"

namespace corvane {

class LightGroup;

/// A torch on the inside of a wall, which burns from dusk to dawn.
class WallTorch : public engine::SpriteRenderer {
public:
    /// Its light falls around `lightOffset`, from its foot.
    explicit WallTorch(Vec2 lightOffset);

private:
    void OnStart() override;
    void OnNewHour(int currentDay, int currentHour);

    LightGroup& light;
};

} // namespace corvane
