#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace corvane::engine {

/// Shows a sprite or a frame animation in the world, with its pivot at the node's position.
class SpriteRenderer : public Drawable {
public:
    struct Playback {
        float framesPerSecond = 8;
        /// Otherwise the last frame stays.
        bool loop = true;
        /// Where to begin, from 0 to 1.
        float phase = 0;
    };

    explicit SpriteRenderer(Sprite sprite = {}, int layer = 0);

    /// Ends any animation.
    void SetSprite(Sprite newSprite);
    /// Animates in game time. The frame is only worked out when it is drawn, so an animation costs the rules
    /// nothing. Asking for the loop that is already playing does not restart it.
    void Play(std::span<const Sprite> newFrames, Playback newPlayback);
    Sprite GetSprite() const;
    /// The box around the present sprite in the world.
    Rect WorldBounds() const;

    bool flipX = false;
    /// Scales the night glow of the sprite's windows, flames and eyes.
    float glow = 1;

private:
    std::optional<Rect> LocalBounds() const override;
    void Draw(Painter& painter, const Transform& toScreen) const override;
    bool Glows() const override;
    void DrawGlow(Painter& painter, const Transform& toScreen, float strength) const override;
    std::uint64_t Appearance() const override;
    Transform FromDrawing() const;

    Sprite still;
    std::span<const Sprite> frames;
    Playback playback;
    double startedAt = 0;
};

} // namespace corvane::engine
