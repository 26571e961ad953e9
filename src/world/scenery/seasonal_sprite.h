#pragma once

#include "engine/graphics/drawable.h"

namespace corvane {

struct LandLook;
struct SeasonalArt;

/// A tree, a bush or a rock. It reads the season when it is drawn, so a fading forest costs the rules nothing.
class SeasonalSprite : public engine::Drawable {
public:
    /// Both must outlive it.
    SeasonalSprite(const SeasonalArt& art, const LandLook& look);

    engine::Rect WorldBounds() const { return WorldTransform()(*LocalBounds()); }

private:
    std::optional<engine::Rect> LocalBounds() const override;
    void Draw(engine::Painter& painter, const engine::Transform& toScreen) const override;
    std::uint64_t Appearance() const override;

    const SeasonalArt& art;
    const LandLook& look;
};

} // namespace corvane
