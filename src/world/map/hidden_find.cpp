#include "world/map/hidden_find.h"

#include "core/constants/layers.h"
#include "core/touch/world_button.h"
#include "engine/graphics/sprite_renderer.h"
#include "world/map/map_data.h"

namespace corvane {

namespace {

/// Larger than the tin, which is smaller than a fingertip.
constexpr Vec2 TOUCH_SIZE{0.16f, 0.16f};

} // namespace

HiddenFind::HiddenFind()
{
    position = MapData::Get().hiddenFind;
    Add<engine::SpriteRenderer>(Sprite::Named("props/buried_tin"), Layer::GROUND_CHARACTERS);
    AddNamed<WorldButton>("hiddenFindButton", Rect::Around({}, TOUCH_SIZE)).onPress.Add(this, [this] {
        found.Raise();
    });
}

} // namespace corvane
