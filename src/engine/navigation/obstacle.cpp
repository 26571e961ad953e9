/*
 * Lists the living obstacles and finds paths round the active ones. Changes only raise a flag, so
 * several between two searches cost one rebuild, made by the next search.
 */
#include "engine/navigation/obstacle.h"

#include "engine/navigation/path_finder.h"

namespace corvane::engine {

namespace {

/// World units between a corner and the way round it.
constexpr float CLEARANCE = 0.025f;

} // namespace

Obstacle::Obstacle(std::vector<Vec2> outline) : outline(std::move(outline))
{
    all.push_back(this);
}

Obstacle::~Obstacle()
{
    std::erase(all, this);
    // Without this, paths would go on leading round ground that is gone.
    anyChanged = true;
}

std::vector<Vec2> Obstacle::Diamond(Vec2 size)
{
    const Vec2 half = size / 2.0f;
    // A size of (4, 2) gives (2, 0), (0, 1), (-2, 0) and (0, -1), anticlockwise as ConvexShape
    // needs.
    return {{half.x, 0}, {0, half.y}, {-half.x, 0}, {0, -half.y}};
}

std::vector<Vec2> Obstacle::Box(const Rect& box)
{
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

std::vector<Vec2> Obstacle::FindPath(Vec2 from, Vec2 to)
{
    static PathFinder pathFinder;
    // Lowers the flag as it reads it. The new finder also replaces the sight lines worked out for
    // the old ground.
    if (std::exchange(anyChanged, false))
        pathFinder = {ShapesInWorld(), CLEARANCE};
    return pathFinder.Find(from, to);
}

std::vector<ConvexShape> Obstacle::ShapesInWorld()
{
    std::vector<ConvexShape> shapes;
    for (const Obstacle* obstacle : all) {
        if (!obstacle->IsActive())
            continue;
        std::vector<Vec2> corners;
        for (const Vec2 corner : obstacle->outline)
            corners.push_back(obstacle->WorldPosition() + corner);
        shapes.emplace_back(std::move(corners));
    }
    return shapes;
}

} // namespace corvane::engine
