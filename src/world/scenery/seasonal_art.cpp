/*
 * Turns a drawing's name into one sprite for each season state, and paints the one or two that a
 * season's look calls for. All states are filled at loading, so drawing only has to index them.
 */
#include "world/scenery/seasonal_art.h"

#include "engine/data/archive.h"
#include "engine/graphics/rendering/painter.h"
#include "world/seasons/seasons_controller.h"

namespace corvane {

namespace {

/// Anything fainter is not worth drawing.
constexpr float FAINTEST = 0.02f;

} // namespace

void SeasonalArt::Draw(engine::Painter& painter, const engine::Transform& toScreen, Colour colour,
                       const SeasonLook& look) const
{
    // Sprites are measured in their own units with y down, so this scales them to world units and
    // turns y up.
    const auto fromDrawing = toScreen * engine::Transform::Of({}, Vec2(1, -1) / Sprite::UNITS_PER_WORLD_UNIT);
    const auto draw = [&](Sprite sprite, float opacity) {
        if (colour.a * opacity >= FAINTEST)
            painter.DrawSprite(sprite, fromDrawing, {colour.WithAlpha(colour.a * opacity)});
    };
    const Sprite going = sprites[static_cast<std::size_t>(look.from)];
    const Sprite coming = sprites[static_cast<std::size_t>(look.to)];
    // One picture for both states is drawn once at full strength: two layers at 0.5 would cover
    // only 0.75 and let the ground show through.
    if (going == coming)
        return draw(coming, 1);
    draw(going, look.fromOpacity);
    draw(coming, look.toOpacity);
}

void Transfer(Archive& archive, SeasonalArt& art)
{
    std::string name;
    archive.Value(name);
    for (std::size_t state = 0; state < art.sprites.size(); ++state) {
        const std::string frame = Sprite::Exists(name) ? name : fmt::format("{}#season_{}", name, state);
        if (!Sprite::Exists(frame))
            archive.Fail("names neither a sprite nor a drawing with a frame for each season");
        art.sprites[state] = Sprite::Named(frame);
        // The bounds grow to hold every state's frame, so they need no change when the season
        // does.
        art.bounds = art.bounds.Including(art.sprites[state].WorldBounds());
    }
}

} // namespace corvane
