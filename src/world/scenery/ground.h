#pragma once

#include "core/engine_names.h"
#include "engine/graphics/drawable.h"
#include "world/scenery/land_look.h"

#include <vector>

namespace corvane {

struct GroundColour;
struct SeasonalArt;
class Terrain;

/// The bare ground, light in the middle and dark under the forest, and everything that lies flat on it. Its marks
/// are not sorted: each is drawn over those laid before it.
class Ground : public engine::Drawable {
public:
    /// The look must outlive it.
    Ground(const Terrain& terrain, const LandLook& look);

    /// With no tint the drawing keeps its own colours.
    void Lay(const SeasonalArt& art, const GroundColour* tint, const engine::Transform& toWorld);

private:
    /// A corner of the mesh that the bare ground is shaded across. Its shares are from 0 to 1.
    struct Knot {
        Vec2 position;
        float meadow;
        float forest;
    };

    struct Mark {
        const SeasonalArt* art;
        const GroundColour* tint;
        engine::Transform toWorld;
        Rect bounds;
    };

    void Draw(engine::Painter& painter, const engine::Transform& toScreen) const override;
    std::optional<Rect> OpaqueBounds() const override;
    std::uint64_t Appearance() const override { return Fingerprint(look).Add(std::uint64_t{marks.size()}).Value(); }
    void DrawBareGround(engine::Painter& painter, const engine::Transform& toScreen, const Rect& view) const;
    void DrawMarks(engine::Painter& painter, const engine::Transform& toScreen, const Rect& view) const;

    const LandLook& look;
    /// Corners go round each cell.
    std::vector<std::array<Knot, 4>> cells;
    std::vector<Mark> marks;
    mutable std::optional<LandLook> lookLastDrawn;
    /// Tells the painter one state of the ground from every other.
    mutable std::uint64_t edition = 0;
};

} // namespace corvane
