#pragma once

#include "engine/navigation/convex_shape.h"

#include <optional>

namespace corvane::engine {

/// Finds short ways over open ground. A way runs straight wherever it can and curves round the corners of obstacles.
///
/// It searches the graph of turning points that can see each other, and works out what a point sees when a search
/// first gets there. So making a new finder after every change of the ground is cheap.
class PathFinder {
public:
    PathFinder() = default;
    /// A way turns `clearance` away from a corner.
    PathFinder(std::vector<ConvexShape> ground, float clearance);

    /// The points to walk through after `from`; the last is `to`. An obstacle that either of the two lies in is not in
    /// its way. Where there is no way round, the way is straight: nobody is ever stuck.
    std::vector<Vec2> Find(Vec2 from, Vec2 to);

private:
    /// The obstacles that matter to one stretch of a way.
    using Blockers = std::vector<const ConvexShape*>;

    static bool IsClear(Vec2 from, Vec2 to, const Blockers& blockers);

    Blockers AllBut(Vec2 start, Vec2 end) const;
    const std::vector<int>& SeenFrom(int point);
    /// The turning points of the shortest way, in order.
    std::vector<Vec2> Search(Vec2 from, Vec2 to, const Blockers& blockers);
    std::vector<Vec2> Rounded(const std::vector<Vec2>& way, const Blockers& blockers) const;

    std::vector<ConvexShape> obstacles;
    float clearance = 0;
    std::vector<Vec2> turningPoints;
    std::vector<std::optional<std::vector<int>>> sightLines;
};

} // namespace corvane::engine
