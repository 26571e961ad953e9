/*
 * Shows a still sprite or an animation whose frame is worked out from the game time on each
 * request, so nothing has to advance it. Bounds, drawing, glow and appearance go through
 * GetSprite, and so agree on the picture at a given time.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/rendering/painter.h"
#include "engine/math/fingerprint.h"
#include "engine/scene/time.h"

namespace corvane::engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, int layer) : still(sprite)
{
    this->layer = layer;
}

void SpriteRenderer::SetSprite(Sprite newSprite)
{
    still = newSprite;
    frames = {};
}

void SpriteRenderer::Play(std::span<const Sprite> newFrames, Playback newPlayback)
{
    // A loop is known by its storage and rate: another phase alone does not restart it, while
    // frames that play once start over.
    if (newFrames.data() == frames.data() && playback.loop && newPlayback.loop &&
        playback.framesPerSecond == newPlayback.framesPerSecond)
        return;
    frames = newFrames;
    playback = newPlayback;
    startedAt = Time::Now();
}

Sprite SpriteRenderer::GetSprite() const
{
    if (frames.empty())
        return still;
    // At 8 frames a second, with 4 frames and phase 0.5, one second gives 8 + 2 = 10: frame 2 in a
    // loop, otherwise the last, 3.
    const double played = (Time::Now() - startedAt) * playback.framesPerSecond + playback.phase * frames.size();
    const auto frame = static_cast<std::size_t>(std::max(played, 0.0));
    return frames[playback.loop ? frame % frames.size() : std::min(frame, frames.size() - 1)];
}

Rect SpriteRenderer::WorldBounds() const
{
    return WorldTransform()(*LocalBounds());
}

std::optional<Rect> SpriteRenderer::LocalBounds() const
{
    return Transform::Of({}, {flipX ? -1 : 1, 1})(GetSprite().WorldBounds());
}

Transform SpriteRenderer::FromDrawing() const
{
    return Transform::Of({}, Vec2(flipX ? -1 : 1, -1) / Sprite::UNITS_PER_WORLD_UNIT);
}

void SpriteRenderer::Draw(Painter& painter, const Transform& toScreen) const
{
    if (const Sprite sprite = GetSprite())
        painter.DrawSprite(sprite, toScreen * FromDrawing(), {colour, additive});
}

bool SpriteRenderer::Glows() const
{
    const Sprite sprite = GetSprite();
    return glow > 0 && sprite && !sprite.Entry().glows.empty();
}

std::uint64_t SpriteRenderer::Appearance() const
{
    const Sprite sprite = GetSprite();
    // A bare bool would fit the word and the float overloads of Add equally well.
    return Fingerprint().Add(sprite ? &sprite.Entry() : nullptr).Add(std::uint64_t{flipX}).Add(glow).Value();
}

void SpriteRenderer::DrawGlow(Painter& painter, const Transform& toScreen, float strength) const
{
    painter.DrawGlow(GetSprite(), toScreen * FromDrawing(), strength * glow * Clamp01(colour.a));
}

} // namespace corvane::engine
