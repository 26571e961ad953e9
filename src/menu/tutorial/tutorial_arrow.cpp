/*
 * Draws a bobbing arrow either as a widget on the screen or as a sprite in the world. The picture
 * is what bobs in both cases, while sprite is set only in the world and decides how the arrow
 * fades and scales. Switching the node on starts the fade in through OnEnable, and a finished fade
 * out switches it off again.
 */
#include "menu/tutorial/tutorial_arrow.h"

#include "core/constants/layers.h"
#include "core/util/animation.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "menu/theme/tutorial_theme.h"

#include <numbers>

namespace corvane {

using namespace Theme::Tutorial;

namespace {

constexpr const char* ARROW_SPRITE = "ui/tutorial_arrow";
constexpr float FADE_SECONDS = 1;
constexpr float QUARTER_TURN = 90;

Curve FadeCurve(float from, float to)
{
    return Curve::EaseInOut(0, from, FADE_SECONDS, to);
}

} // namespace

// Here y grows downwards, so the bob's top is at a negative y; in the world it is positive. The
// picture is a child of the turned widget, so the bob of an arrow on the left runs sideways.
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
    sprite = &Add<engine::SpriteRenderer>(Sprite::Named(ARROW_SPRITE), Layer::ENVIRONMENT);
    sprite->lit = false;
    picture = sprite;
    SetActive(false);
}

void TutorialArrow::FadeIn()
{
    if (!IsActive())
        return SetActive(false);
    // Lets a later FadeOut run. Fade also stops a fade out under way, so that its switching off no
    // longer follows.
    isLeaving = false;
    Fade(FadeCurve(0, 1), {});
}

void TutorialArrow::FadeOut()
{
    // Its own switch may still be on under a closed menu, and would bring the arrow back when that
    // opens.
    if (!IsActive())
        return SetActive(false);
    // Once is enough: a second fade would bring it back to full while it goes.
    if (std::exchange(isLeaving, true))
        return;
    Fade(FadeCurve(1, 0), [this] { SetActive(false); });
}

void TutorialArrow::Fade(const Curve& curve, Action onFinish)
{
    const Animation::Fade fade{.executeOnFinish = std::move(onFinish)};
    StopAllRoutines();
    StartRoutine(sprite ? Animation::OpacityFade(sprite, curve, fade) : Animation::OpacityFade(this, curve, fade));
}

void TutorialArrow::OnDisable()
{
    // Its menu has closed in the middle of the fade, and must not bring it back.
    if (std::exchange(isLeaving, false))
        SetActive(false);
}

void TutorialArrow::OnUpdate()
{
    // As large as the arrows on the screen, however far the camera is.
    if (sprite) {
        // The camera's size is half the height it shows: size 5 shows 10 world units. Twice the
        // size gives twice the scale.
        const float viewHeight = 2 * engine::Camera::Main()->size * Sprite::UNITS_PER_WORLD_UNIT;
        scale = Vec2(viewHeight / engine::Canvas::Main()->Size().y);
    }
    const double turns = Time::Now() * ARROW_BOBS_PER_SECOND;
    // The absolute sine makes one bob of each turn: 0 at turn 1, full height at turn 1.5, 0 at
    // turn 2, and never below the rest position.
    picture->position = bob * static_cast<float>(std::abs(std::sin(turns * std::numbers::pi)));
}

} // namespace corvane
