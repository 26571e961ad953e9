/*
 * Picks the looks of one zombie and plays its poses. Walking, standing and attacking all go
 * through Loop, which does nothing once Die has been called. Its offset in a crowd is chosen by
 * ChooseRank, applied step by step by TakeRank and undone by PushToFront, so ChooseRank has to
 * come first. The random values come from CosmeticRandom, apart from the RulesRandom that decides
 * spawning.
 */
#include "defence/zombies/zombie_figure.h"

#include "core/constants/layers.h"
#include "core/util/animation.h"

#include <array>

namespace corvane {

namespace {

constexpr float SIZE_SPREAD = 0.08f;
constexpr float PACE_SPREAD = 0.15f;
constexpr float IDLE_FRAMES_PER_SECOND = 1.5f;
constexpr float FRAMES_PER_UNIT_WALKED = 48;
constexpr float HIT_FLASH_SECONDS = 0.05f;
constexpr Colour HIT_COLOUR = Colour::Hex(0xFF4A3D);
/// World units.
constexpr float CROWD_DEPTH_PER_ZOMBIE = 0.004f;
constexpr float GREATEST_CROWD_DEPTH = 0.5f;
/// World units a second.
constexpr float PUSHING_SPEED = 0.3f;

} // namespace

struct ZombieFigure::Animations {
    explicit Animations(const std::string& figure)
        : idle(Sprite::Frames(figure + "#idle")),
          walk(Sprite::Frames(figure + "#walk")),
          attack(Sprite::Frames(figure + "#attack")),
          die(Sprite::Frames(figure + "#die"))
    {
    }

    std::span<const Sprite> idle;
    std::span<const Sprite> walk;
    std::span<const Sprite> attack;
    std::span<const Sprite> die;
};

// The sets are static because each figure keeps a reference to the one it was given.
const ZombieFigure::Animations& ZombieFigure::ChooseAnimations(bool isBig)
{
    static const Animations big("figures/zombie_big");
    static const std::array small = {Animations("figures/zombie_small_1"), Animations("figures/zombie_small_2"),
                                     Animations("figures/zombie_small_3")};
    return isBig ? big : CosmeticRandom().Pick(small);
}

ZombieFigure::ZombieFigure(bool isBig)
    : SpriteRenderer({}, Layer::GROUND_CHARACTERS), animations(ChooseAnimations(isBig))
{
    scale = Vec2(1 + CosmeticRandom().Range(-SIZE_SPREAD, SIZE_SPREAD));
    flipX = CosmeticRandom().Range(0, 2) == 1;
    Stand();
}

void ZombieFigure::Stand()
{
    Loop(animations.idle, IDLE_FRAMES_PER_SECOND);
}

void ZombieFigure::Walk(Vec2 heading, float speed)
{
    Face(heading);
    Loop(animations.walk, speed * FRAMES_PER_UNIT_WALKED * (1 + CosmeticRandom().Range(-PACE_SPREAD, PACE_SPREAD)));
}

void ZombieFigure::Attack(Vec2 heading)
{
    Face(heading);
    // One swing for each blow, of which there is one a second.
    Loop(animations.attack, static_cast<float>(animations.attack.size()));
}

// Fits the whole animation into the given time: 6 frames in half a second play at 12 a second. It
// calls Play directly, because Loop refuses as soon as isDying is set. The time must not be zero.
void ZombieFigure::Die(float seconds)
{
    isDying = true;
    Play(animations.die, {.framesPerSecond = static_cast<float>(animations.die.size()) / seconds, .loop = false});
}

void ZombieFigure::FlashHit()
{
    ShowHit(true);
    After(HIT_FLASH_SECONDS, [this] { ShowHit(false); });
}

// The depth grows by 0.004 for each zombie and stops at 0.5, which 125 of them reach. With 50 the
// depth is 0.2, and a share of 0.5 puts this one a quarter of the way back, at 0.05. Swapping x
// and y gives the sideways direction for a wall that faces along an axis: (1, 0) becomes (0, 1).
void ZombieFigure::ChooseRank(Vec2 outward, int crowdSize)
{
    const float depth = std::min(GREATEST_CROWD_DEPTH, static_cast<float>(crowdSize) * CROWD_DEPTH_PER_ZOMBIE);
    // Squared, so that the press is thickest at the wall.
    const float share = CosmeticRandom().Value();
    const Vec2 sideways = Vec2(outward.y, outward.x) * CosmeticRandom().Range(-0.5f, 0.5f);
    rank = (outward + sideways) * depth * share * share;
}

// The time follows from the distance, so the speed is the same from any rank: 0.15 units take half
// a second.
void ZombieFigure::PushToFront()
{
    StartRoutine(Animation::Animate(this, position, {}, {.duration = glm::length(position) / PUSHING_SPEED}));
}

// The random phase keeps zombies that start the same pose together from moving in step.
void ZombieFigure::Loop(std::span<const Sprite> animation, float framesPerSecond)
{
    if (!isDying)
        Play(animation, {.framesPerSecond = framesPerSecond, .phase = CosmeticRandom().Value()});
}

void ZombieFigure::Face(Vec2 heading)
{
    // A heading straight up or down leaves the figure facing the way it did.
    if (heading.x != 0)
        flipX = heading.x < 0;
}

void ZombieFigure::ShowHit(bool isHit)
{
    colour = isHit ? HIT_COLOUR : Colour{};
    // The blue of the night would turn red to black.
    lit = !isHit;
}

} // namespace corvane
