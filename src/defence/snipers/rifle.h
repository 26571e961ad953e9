#pragma once

#include "core/engine_names.h"

#include <optional>

namespace corvane {

namespace engine {
class Light;
class LineRenderer;
class SpriteRenderer;
} // namespace engine

class Figure;
class Zombie;

/// What is seen of a sniper's shooting: the aiming pose, the laser sight and the muzzle flash. It is a child of the
/// sniper, and nothing in the rules depends on it.
class Rifle : public Node {
public:
    explicit Rifle(Figure& bearer);

    /// The opacity spreads from the rifle along the laser as the fade goes on, and the rest of it fades out towards
    /// its end. The rifle is raised for as long as any fade is under way or any of the laser shows.
    void FadeLaser(float newOpacity, float duration);
    /// Moves the laser over from where it points, and then follows the zombie.
    void SwingTo(Zombie* zombie, float duration);
    void Flash();

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    Routine Fade(float newOpacity, float duration);
    void SetLaserGradient(float keyTime, float opacity);
    Routine Follow(Ref<Zombie> zombie, float duration);
    void Lower();
    void TakeAim();
    void DrawLaser();
    void ShowFlash(bool isShown);

    Figure& bearer;
    engine::LineRenderer& laserSight;
    engine::SpriteRenderer& laserDot;
    engine::SpriteRenderer& muzzleFlash;
    engine::Light& flashLight;
    /// In the world, before the tremble is added; none before the first swing.
    std::optional<Vec2> laserSightEndPos;
    /// The opacity of the laser from the rifle up to where it begins to fade out.
    float laserOpacity = 0;
    int fadesUnderWay = 0;
    RoutineHandle following;
};

} // namespace corvane
