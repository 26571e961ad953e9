#include "population/citizens/figure.h"

#include "core/constants/layers.h"
#include "engine/graphics/sprite_renderer.h"

namespace corvane {

namespace {

constexpr float FRAMES_PER_SECOND = 8;
/// Standing about is only breathing.
constexpr float IDLE_FRAMES_PER_SECOND = 1.5f;
constexpr float DOORWAY_SECONDS = 0.35f;
/// The share of a move that must go sideways to turn the figure, so that it does not flicker on a way up the screen.
constexpr float TURNING_SLANT = 0.15f;

} // namespace

Figure::Figure(std::string_view drawing)
    : picture(Add<engine::SpriteRenderer>(Sprite{}, Layer::GROUND_CHARACTERS)), drawing(drawing)
{
    Animate();
}

void Figure::PlayOnce(std::string_view animation)
{
    const std::span<const Sprite> frames = Sprite::Frames(fmt::format("{}#{}", drawing, animation));
    picture.Play(frames, {.framesPerSecond = FRAMES_PER_SECOND, .loop = false});
    singlePlayEndsAt = Time::Now() + static_cast<float>(frames.size()) / FRAMES_PER_SECOND;
    playing.clear();
}

void Figure::Face(Vec2 worldPoint)
{
    if (const float across = worldPoint.x - WorldPosition().x; across != 0)
        picture.flipX = across < 0;
}

bool Figure::IsFacingLeft() const
{
    return picture.flipX;
}

void Figure::OnLateUpdate()
{
    // Where it first appears is no move, and someone who begins indoors has not been seen to go in.
    if (!lastPosition) {
        lastPosition = WorldPosition();
        picture.colour.a = isIndoors ? 0 : picture.colour.a;
    }
    // In a pause everyone keeps their stride.
    if (Time::Delta() == 0)
        return;
    FollowMovement();
    Fade();
    if (Time::Now() >= singlePlayEndsAt)
        Animate();
}

void Figure::FollowMovement()
{
    const Vec2 here = WorldPosition();
    const Vec2 move = here - *std::exchange(lastPosition, here);
    isMoving = move != Vec2{};
    if (std::abs(move.x) > TURNING_SLANT * std::abs(move.y))
        picture.flipX = move.x < 0;
}

void Figure::Fade()
{
    const float change = Time::Delta() / DOORWAY_SECONDS;
    picture.colour.a = Clamp01(picture.colour.a + (isIndoors ? -change : change));
}

void Figure::Animate()
{
    const std::string& wanted = isMoving ? gait : pose;
    if (wanted == playing)
        return;
    playing = wanted;
    picture.Play(Sprite::Frames(fmt::format("{}#{}", drawing, playing)),
                 {.framesPerSecond = playing == "idle" ? IDLE_FRAMES_PER_SECOND : FRAMES_PER_SECOND,
                  .phase = CosmeticRandom().Value()});
}

} // namespace corvane
