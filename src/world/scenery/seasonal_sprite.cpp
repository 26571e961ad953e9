/*
 * Puts a seasonal drawing into the scene as a drawable. It holds the art and the look by
 * reference, so a change of look reaches it without a call.
 */
#include "world/scenery/seasonal_sprite.h"

#include "core/constants/layers.h"
#include "world/scenery/land_look.h"
#include "world/scenery/seasonal_art.h"

namespace corvane {

SeasonalSprite::SeasonalSprite(const SeasonalArt& art, const LandLook& look) : art(art), look(look)
{
    layer = Layer::GROUND_CHARACTERS;
    isScenery = true;
}

std::optional<Rect> SeasonalSprite::LocalBounds() const
{
    return art.bounds;
}

std::uint64_t SeasonalSprite::Appearance() const
{
    // The look lies outside this object, so its changes have to be counted in here.
    return Fingerprint(look).Value();
}

void SeasonalSprite::Draw(engine::Painter& painter, const engine::Transform& toScreen) const
{
    art.Draw(painter, toScreen, colour, look.season);
}

} // namespace corvane
