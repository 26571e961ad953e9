#include "defence/snipers/rifle.h"

#include "core/constants/layers.h"
#include "defence/zombies/zombie.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "population/citizens/figure.h"

#include <glm/trigonometric.hpp>

namespace corvane {

namespace {

constexpr int LAYER = Layer::HIGH_ROOF_BUILDINGS + 1;
constexpr Colour LASER_COLOUR = Colour::Hex(0xFF4A3D);
/// Wide enough that at the opacity of an aim it is seen on a phone.
constexpr float LASER_WIDTH = 2.4f / Sprite::UNITS_PER_WORLD_UNIT;
constexpr float SHAKE = 0.002f;
constexpr float RECOIL_SHAKE = SHAKE * 3;
const Curve SWING = Curve::EaseOut(0, 0, 1, 1);

constexpr float FLASH_SECONDS = 0.08f;
constexpr Colour FLASH_COLOUR = Colour::Hex(0xFFF2D0);
constexpr float FLASH_RADIUS = 0.25f;

struct Stance {
    const char* pose;
    /// From the feet of a figure that faces right, in drawing units.
    Vec2 muzzle;
};

constexpr Stance LEVEL = {"aim", {26, 14}};
constexpr Stance RAISED = {"aim_up", {19, 31}};
constexpr Stance LOWERED = {"aim_down", {18, -3}};

const Stance& StanceFor(Vec2 lineOfFire)
{
    if (std::abs(lineOfFire.y) * 2 < std::abs(lineOfFire.x))
        return LEVEL;
    return lineOfFire.y > 0 ? RAISED : LOWERED;
}

} // namespace

Rifle::Rifle(Figure& bearer)
    : bearer(bearer),
      laserSight(Add<engine::LineRenderer>()),
      laserDot(Add<engine::SpriteRenderer>(Sprite::Named("effects/laser_dot"), LAYER)),
      muzzleFlash(Add<engine::SpriteRenderer>(Sprite::Named("effects/muzzle_flash"), LAYER)),
      flashLight(Add<engine::Light>(FLASH_COLOUR, FLASH_RADIUS))
{
    SetLaserGradient(1, 0);
    laserSight.layer = LAYER;
    laserSight.width = LASER_WIDTH;
    laserSight.lit = laserDot.lit = muzzleFlash.lit = false;
    ShowFlash(false);
    SetActive(false);
}

void Rifle::FadeLaser(float newOpacity, float duration)
{
    if (newOpacity > 0)
        SetActive(true);
    StartRoutine(Fade(newOpacity, duration));
}

Routine Rifle::Fade(float newOpacity, float duration)
{
    // A fade that is still under way goes on beside this one: each sets the laser in turn, and the last to end has
    // the last word.
    ++fadesUnderWay;
    const float oldOpacity = laserOpacity;
    for (float t = 0; t < 1; t += Time::Delta() / duration) {
        SetLaserGradient(t, Lerp(oldOpacity, newOpacity, t));
        co_await NextFrame();
    }
    SetLaserGradient(1, newOpacity);
    if (--fadesUnderWay == 0 && newOpacity == 0)
        Lower();
}

void Rifle::SetLaserGradient(float keyTime, float opacity)
{
    laserOpacity = opacity;
    // Up to the key the laser shows its opacity, and beyond it fades out towards its end.
    laserSight.gradient.keys = {{keyTime, Colour().WithAlpha(opacity)}};
    if (keyTime < 1)
        laserSight.gradient.keys.push_back({1, Colour().WithAlpha(0)});
}

void Rifle::OnDisable()
{
    // Switched off, it has lost its routines.
    fadesUnderWay = 0;
}

void Rifle::Lower()
{
    bearer.SetPose("idle");
    ShowFlash(false);
    SetActive(false);
}

void Rifle::SwingTo(Zombie* zombie, float duration)
{
    following.Stop();
    following = StartRoutine(Follow(zombie, duration));
}

Routine Rifle::Follow(Ref<Zombie> zombie, float duration)
{
    // It swings on from wherever it last pointed, lit or not; the very first swing starts at the rifle.
    const Vec2 oldEnd = laserSightEndPos.value_or(bearer.WorldPosition());
    for (float elapsed = 0; zombie; elapsed += Time::Delta()) {
        laserSightEndPos = Lerp(oldEnd, zombie->GetChestPosition(), SWING.Evaluate(elapsed / duration));
        co_await NextFrame();
    }
}

void Rifle::Flash()
{
    ShowFlash(true);
    After(FLASH_SECONDS, [this] { ShowFlash(false); });
}

void Rifle::ShowFlash(bool isShown)
{
    muzzleFlash.SetActive(isShown);
    flashLight.SetActive(isShown);
}

void Rifle::OnLateUpdate()
{
    if (Time::Delta() == 0 || !laserSightEndPos)
        return;
    TakeAim();
    DrawLaser();
}

void Rifle::TakeAim()
{
    const Stance& stance = StanceFor(*laserSightEndPos - bearer.WorldPosition());
    bearer.Face(*laserSightEndPos);
    bearer.SetPose(stance.pose);
    const Vec2 facing(bearer.IsFacingLeft() ? -1 : 1, 1);
    position = bearer.position + stance.muzzle * facing / Sprite::UNITS_PER_WORLD_UNIT;
}

void Rifle::DrawLaser()
{
    const float shake = muzzleFlash.IsActiveSelf() ? RECOIL_SHAKE : SHAKE;
    const Vec2 end = *laserSightEndPos - WorldPosition() + CosmeticRandom().PointIn(Rect{}.Grown(shake));
    laserSight.points = {{}, end};
    laserSight.colour = LASER_COLOUR;
    laserDot.colour = LASER_COLOUR * laserSight.gradient.Evaluate(1);
    laserDot.position = end;
    muzzleFlash.rotation = glm::degrees(std::atan2(end.y, end.x));
}

} // namespace corvane
