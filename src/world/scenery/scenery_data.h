#pragma once

#include "engine/math/gradient.h"
#include "feedback/lights/light_data.h"
#include "world/scenery/seasonal_art.h"

#include <map>
#include <string>

namespace corvane {

struct LandLook;

/// One of the ground's colours through the year. Where it is transparent, what it paints is out of season.
struct GroundColour {
    void Properties(Archive& archive);
    Colour In(const LandLook& look) const;

    std::array<Colour, SEASON_STATE_COUNT> bySeason;
    /// In a drought.
    Colour parched;
};

/// A trodden way. It bends smoothly, near the points between its ends.
struct Footpath {
    void Properties(Archive& archive);

    float width = 0;
    std::vector<Vec2> points;
};

/// Something flat that is placed by hand, such as the pond. Nothing grows on it.
struct Landmark {
    void Properties(Archive& archive);

    SeasonalArt art;
    Vec2 at{};
};

/// One coat of paint on every footpath.
struct PathCoat {
    void Properties(Archive& archive);

    SeasonalArt art;
    std::string colour;
    /// How much wider it is than the path.
    float margin = 0;
    /// Painted in the same coat, so that paths run into them without a seam.
    std::vector<Landmark> patches;
};

/// How one kind of thing is strewn over the land: at most one in each cell of a grid.
struct Scatter {
    void Properties(Archive& archive);

    std::vector<SeasonalArt> art;
    /// The ground's colour for what lies flat; empty for what stands.
    std::string colour;
    Vec2 cell{};
    /// The chance that a cell has one, and its size, by the depth into the forest. The clearing's depths are negative.
    Curve chanceByDepth;
    Curve sizeByDepth;
    /// From 0 to 1: how much they keep together in drifts and groves.
    float clumping = 0;
    /// How far they keep from paths, walls, plots and landmarks. Without it they lie anywhere, beneath the paths.
    std::optional<float> clearance;
};

/// Things of one kind that stand where they were put.
struct PropGroup {
    void Properties(Archive& archive);

    SeasonalArt art;
    std::vector<Vec2> at;
    float size = 1;
    /// They appear when the rubble over these plots is gone.
    int plotGroup = 0;
    /// Around each of them.
    std::optional<LightGroupData> light;
    /// Animals hide for the night.
    bool byDayOnly = false;
};

/// The land's looks, none of which touches the rules: assets/data/scenery.json. Lengths are world units.
struct SceneryData {
    static const SceneryData& Get();
    void Properties(Archive& archive);

    int seed = 0;
    Rect clearing;
    /// "meadow", "grass" and "forestFloor" are the bare ground from the middle outwards.
    std::map<std::string, GroundColour> colours;
    /// Multiplies what stands in the forest, from its edge (0) to `darkestDepth` (1).
    engine::Gradient forestShade;
    float darkestDepth = 1;
    std::vector<Footpath> footpaths;
    std::vector<PathCoat> pathCoats;
    std::vector<Landmark> landmarks;
    std::vector<Scatter> scatters;
    std::vector<PropGroup> props;
};

} // namespace corvane
