#pragma once

#include "core/engine_names.h"

#include <vector>

namespace corvane {

struct Footpath;
struct Scatter;
struct SceneryData;
struct SeasonalArt;

/// The lie of the land: where the forest begins, where the paths run and where there is room for things to grow.
/// It draws on a generator of its own, so the land is the same in every game and takes no number from the rules.
class Terrain {
public:
    /// A footprint on a path. Each overlaps the next.
    struct Tread {
        Vec2 position;
        float degrees;
        float width;
    };

    struct Growth {
        const SeasonalArt* art;
        Vec2 position;
        float size;
    };

    explicit Terrain(const SceneryData& data);

    /// How far into the forest a point lies; negative in the clearing.
    float DepthAt(Vec2 point) const;
    const std::vector<Tread>& Treads() const { return treads; }
    /// Nothing that stands is strewn within the walls.
    std::vector<Growth> Strew(const Scatter& scatter, int scatterIndex) const;

private:
    void Walk(const Footpath& path, engine::Random& random);
    bool HasRoom(const Scatter& scatter, Vec2 point) const;

    const SceneryData& data;
    std::vector<Tread> treads;
    std::vector<Rect> takenGround;
    Rect settlement;
};

} // namespace corvane
