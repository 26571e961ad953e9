#pragma once

#include "core/engine_names.h"

namespace corvane {

/// How one kind of noise looks and how long it lasts.
struct NoiseStyle {
    void Properties(Archive& archive);

    /// Seconds for one ring to grow and fade.
    float duration = 1;
    /// How often it looks for zombies in that time.
    int distanceChecks = 5;
    Colour color = Colour::Hex(0xFBF0D5);
    /// World units.
    float width = 0.005f;
    int circlesPerAlert = 2;
    /// Seconds from one ring to the next.
    float circleInterval = 0.15f;
    /// Both run over a ring's life, from 0 to 1.
    Curve radiusTimeCurve = Curve::EaseOut(0, 0, 1, 1);
    Curve opacityTimeCurve = {{0, 0.26f}, {0.6f, 0.26f}, {1, 0}};
    /// How far the points of the later rings tremble, anew on every frame, in world units.
    float noiseAmount = 0.002f;
};

/// The sound of a blow or a shot, drawn as rings. One that alerts tells, through
/// `EffectsAndPopupsManager::noiseReached`, how far its first ring has come, and it destroys itself after its last.
class NoiseRadius : public Node {
public:
    /// The style must outlive the noise.
    explicit NoiseRadius(const NoiseStyle& style) : style(style) {}

    /// Starts the noise where the node stands.
    void Initialise(bool alertsZombies, float radius);

private:
    void OnFixedUpdate() override;
    Routine RadiusAnimation(int circle);
    void ScheduleCheck();

    const NoiseStyle& style;
    float maxRadius = 0;
    /// A ring has one point more than this.
    int circleSubdivisions = 0;
    float colliderRadius = 0;
    /// Game time.
    double nextColliderCheck = 0;
    bool willAlertZombies = false;
};

} // namespace corvane
