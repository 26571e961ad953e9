#include "menu/tutorial/tutorial_arrow.h"

#include "core/constants/layers.h"
#include "core/util/animation.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "menu/theme/tutorial_theme.h"

#include <numbers>

namespace corvane {

using namespace Theme::Tutorial;

namespace {

constexpr const char* ARROW_SPRITE = "ui/tutorial_arrow";
constexpr float FADE_SECONDS = 1;
constexpr float QUARTER_TURN = 90;

/// Goes on from the opacity that the picture has, so that a quick press does not make it flash.
Routine FadeTo(Node* picture, float target, const Animation::Fade& fade = {})
{
    if (auto* sprite = dynamic_cast<engine::Drawable*>(picture))
        return Animation::OpacityFade(
            sprite, Curve::EaseInOut(0, target > 0 ? 0 : sprite->colour.a, FADE_SECONDS, target), fade);
    auto* image = static_cast<engine::Widget*>(picture);
    return Animation::OpacityFade(image, Curve::EaseInOut(0, target > 0 ? 0 : image->opacity, FADE_SECONDS, target),
                                  fade);
}

} // namespace

TutorialArrow::TutorialArrow(From side) : bob(0, -ARROW_BOB)
{
    const bool isAbove = side == From::Above;
    const Vec2 edge = isAbove ? engine::Anchor::TOP : engine::Anchor::LEFT;
    const Vec2 tip = isAbove ? Vec2(0, ARROW_REACH) : Vec2(ARROW_REACH, 0);
    placement = {edge, edge, tip - ARROW_BOX / 2.0f, tip + ARROW_BOX / 2.0f};
    rotation = isAbove ? 0 : QUARTER_TURN;
    picture = &Put<engine::Image>("", ARROW_PICTURE, Sprite::Named(ARROW_SPRITE));
    SetActive(false);
}

TutorialArrow::TutorialArrow(Vec2 tip) : bob(0, ARROW_BOB / Sprite::UNITS_PER_WORLD_UNIT)
{
    position = tip;
    scale = Vec2(WORLD_ARROW_SCALE);
    auto& sprite = Add<engine::SpriteRenderer>(Sprite::Named(ARROW_SPRITE), Layer::ENVIRONMENT);
    sprite.lit = false;
    picture = &sprite;
    SetActive(false);
}

void TutorialArrow::FadeIn()
{
    if (!IsActive())
        return SetActive(false);
    isLeaving = false;
    StopAllRoutines();
    StartRoutine(FadeTo(picture, 1));
}

void TutorialArrow::FadeOut()
{
    if (!IsActive())
        return SetActive(false);
    if (std::exchange(isLeaving, true))
        return;
    StopAllRoutines();
    StartRoutine(FadeTo(picture, 0, {.executeOnFinish = [this] { SetActive(false); }}));
}

void TutorialArrow::OnDisable()
{
    // Its menu has closed in the middle of the fade, and must not bring it back.
    if (std::exchange(isLeaving, false))
        SetActive(false);
}

void TutorialArrow::OnUpdate()
{
    const double turns = Time::Now() * ARROW_BOBS_PER_SECOND;
    picture->position = bob * static_cast<float>(std::abs(std::sin(turns * std::numbers::pi)));
}

} // namespace corvane
