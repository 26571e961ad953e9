#pragma once

#include "core/engine_names.h"
#include "engine/graphics/sprite_renderer.h"

namespace corvane {

/// What is seen of a zombie. No two look or step quite alike, and none of it affects the game.
class ZombieFigure : public engine::SpriteRenderer {
public:
    explicit ZombieFigure(bool isBig);

    void Stand();
    /// The speed is in world units a second.
    void Walk(Vec2 heading, float speed);
    void Attack(Vec2 heading);
    /// It takes no other pose after this.
    void Die(float seconds);
    void FlashHit();

    /// All attackers of a wall stand on one line. This draws one some way behind it, the further the more there
    /// are, so that a crowd looks like a crowd.
    void ChooseRank(Vec2 outward, int crowdSize);
    /// Falls back into that rank as the walk to the wall goes from 0 to 1.
    void TakeRank(float progress) { position = rank * progress; }
    /// Shoulders its way out of that rank and up to the wall.
    void PushToFront();

private:
    struct Animations;

    static const Animations& ChooseAnimations(bool isBig);
    void Loop(std::span<const Sprite> animation, float framesPerSecond);
    void Face(Vec2 heading);
    void ShowHit(bool isHit);

    const Animations& animations;
    Vec2 rank{};
    bool isDying = false;
};

} // namespace corvane
