#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"

#include <optional>
#include <span>

namespace corvane::engine {

/// What an emitter's particles look like and how they move. Lengths are world units and times are game seconds.
/// Each particle draws its own value from every range. In a data file all but `sprites` and `lifetime` may be absent.
struct ParticleStyle {
    /// [min, max] in a data file.
    struct Range {
        float min = 0;
        float max = 0;
    };

    void Properties(Archive& archive);

    /// Each particle picks one.
    std::vector<Sprite> sprites;
    Range lifetime{1, 1};
    /// Per second.
    Range velocityX;
    Range velocityY;
    Vec2 acceleration{};
    /// How far it swings from side to side, and how many times a second.
    float sway = 0;
    float swayFrequency = 0.5f;
    Range size{1, 1};
    /// Degrees anticlockwise, and degrees per second.
    Range rotation;
    Range spin;
    /// Over the particle's life, from 0 to 1. Without keys they change nothing.
    Curve sizeOverLife;
    Gradient colourOverLife;
};

void Transfer(Archive& archive, ParticleStyle::Range& value);

/// A stream of small sprites that are only seen: rain, snow, flames, smoke. They are worked out when they are drawn,
/// so an emitter costs the rules nothing. Once born they stay in the world, wherever the emitter goes.
class ParticleEmitter : public Drawable {
public:
    /// One particle as it looks now, in the world.
    struct Appearance {
        Sprite sprite;
        Vec2 position{};
        float size = 1;
        float rotation = 0;
        Colour colour;
    };

    /// The style must outlive the emitter.
    explicit ParticleEmitter(const ParticleStyle& style, int layer = 0);

    /// So many at once, besides the stream.
    void Burst(int count);
    /// Catches up with game time and lists the particles that are alive. The list is good until the next call.
    std::span<const Appearance> Simulate() const;

    /// Particles a second. Quality level 0 makes fewer.
    float rate = 0;
    /// Where they are born, in the node's own space.
    Rect area;

private:
    struct Particle {
        Sprite sprite;
        double birth = 0;
        float lifetime = 0;
        Vec2 origin{};
        Vec2 velocity{};
        float size = 1;
        float rotation = 0;
        float spin = 0;
        float swayPhase = 0;
    };

    void OnDisable() override;
    bool DrawsNothing() const override;
    void Draw(Painter& painter, const Transform& toScreen) const override;
    void CatchUp() const;
    void Spawn(double birth) const;
    Appearance AppearanceOf(const Particle& particle) const;

    const ParticleStyle& style;
    // Looking at the emitter is what brings these up to date.
    mutable std::vector<Particle> particles;
    mutable std::vector<Appearance> appearances;
    /// Empty until it is first drawn, when the stream appears as if it had long been running.
    mutable std::optional<double> simulatedUntil;
    /// The fraction of a particle that the stream still owes.
    mutable double owed = 0;
    mutable int burstCount = 0;
    double burstTime = 0;
};

} // namespace corvane::engine
