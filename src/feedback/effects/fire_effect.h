#pragma once

#include "core/engine_names.h"
#include "engine/graphics/particle_emitter.h"

namespace corvane {

namespace engine {
class Light;
class SpriteRenderer;
} // namespace engine

/// The flames, smoke and light of a burning building. It catches, rages and dies down over the time a building burns.
class FireEffect : public Node {
public:
    /// A standing flame. Places are world units from the building's pivot.
    struct Tongue {
        void Properties(Archive& archive);

        Vec2 position{};
        float size = 1;
        /// The strength that the fire must pass before this one shows.
        float catchesAt = 0;
    };

    struct Stream {
        void Properties(Archive& archive);

        engine::ParticleStyle particles;
        Rect area;
        /// Particles a second at full strength.
        float rate = 0;
        bool lit = true;
    };

    struct Style {
        void Properties(Archive& archive);

        /// From 0 to 1, over the fire's progress.
        Curve strength;
        std::vector<Tongue> tongues;
        std::vector<Stream> streams;
        Colour lightColour;
        float lightRadius = 0;
    };

    FireEffect(const Style& style, float secondsLeft);

    /// From 0 when it catches to 1 when it is out.
    float Progress() const { return progress; }

private:
    void OnLateUpdate() override;

    const Style& style;
    float progress;
    /// In the order of the style's tongues and streams.
    std::vector<engine::SpriteRenderer*> flames;
    std::vector<engine::ParticleEmitter*> emitters;
    engine::Light& light;
};

} // namespace corvane
