/*
 * Finds a way by trying the straight line first, then searching the turning points, then rounding
 * the corners it found. The constructor gathers the turning points once, while what each of them
 * sees is filled in by searches and kept for later ones. Both lists share their indices, so they
 * must stay the same length. Each call picks the obstacles that count for its two ends and hands
 * them to every step that depends on those ends.
 */
#include "engine/navigation/path_finder.h"

#include <algorithm>
#include <queue>

namespace corvane::engine {

namespace {

/// In place of a turning point's index: the start of the way.
constexpr int START = -1;
/// A curve begins this many clearances before its corner.
constexpr float CURVE_REACH = 2;
constexpr int CURVE_SEGMENTS = 4;

/// A way to one turning point that the search has yet to follow.
struct Lead {
    // Turned round because a priority queue gives out its largest element, and the search wants
    // the shortest estimate first.
    bool operator<(const Lead& other) const { return estimate > other.estimate; }

    /// Of the whole way to the goal.
    float estimate;
    float walked;
    int point;
    int cameFrom;
};

Vec2 Towards(Vec2 from, Vec2 to, float reach)
{
    const float distance = glm::distance(from, to);
    // Goes no further than halfway, so the curves at two neighbouring corners cannot overlap. With
    // a reach of 1, points 10 apart give a point 1 along, and points 1.5 apart give the middle.
    return distance > 2 * reach ? Lerp(from, to, reach / distance) : (from + to) / 2.0f;
}

} // namespace

PathFinder::PathFinder(std::vector<ConvexShape> ground, float clearance)
    : obstacles(std::move(ground)), clearance(clearance)
{
    for (const ConvexShape& obstacle : obstacles)
        for (const Vec2 point : obstacle.TurningPoints(clearance)) {
            const auto covers = [point](const ConvexShape& other) { return other.Contains(point); };
            // A point inside another obstacle can't be walked to. One just on an outline stays,
            // since outlines count as outside.
            if (std::ranges::none_of(obstacles, covers))
                turningPoints.push_back(point);
        }
    sightLines.resize(turningPoints.size());
}

std::vector<Vec2> PathFinder::Find(Vec2 from, Vec2 to)
{
    const Blockers blockers = AllBut(from, to);
    if (IsClear(from, to, blockers))
        return {to};
    std::vector<Vec2> way = Search(from, to, blockers);
    way.insert(way.begin(), from);
    way.push_back(to);
    // When the search found nothing, the way holds only its two ends, has no corner to round and
    // comes back as just the goal.
    return Rounded(way, blockers);
}

bool PathFinder::IsClear(Vec2 from, Vec2 to, const Blockers& blockers)
{
    return std::ranges::none_of(blockers, [=](const ConvexShape* obstacle) { return obstacle->Blocks(from, to); });
}

PathFinder::Blockers PathFinder::AllBut(Vec2 start, Vec2 end) const
{
    Blockers blockers;
    for (const ConvexShape& obstacle : obstacles)
        if (!obstacle.Contains(start) && !obstacle.Contains(end))
            blockers.push_back(&obstacle);
    return blockers;
}

const std::vector<int>& PathFinder::SeenFrom(int point)
{
    // An empty optional means not worked out yet; an empty list means that nothing is seen from
    // here. The list doesn't depend on the ends of any one way, so later searches can use it
    // again.
    std::optional<std::vector<int>>& seen = sightLines[point];
    if (seen)
        return *seen;
    const Vec2 eye = turningPoints[point];
    const Blockers blockers = AllBut(eye, eye);
    seen.emplace();
    for (int other = 0; other < std::ssize(turningPoints); ++other)
        if (other != point && IsClear(eye, turningPoints[other], blockers))
            seen->push_back(other);
    return *seen;
}

std::vector<Vec2> PathFinder::Search(Vec2 from, Vec2 to, const Blockers& blockers)
{
    std::priority_queue<Lead> leads;
    const auto addLead = [&](int point, float walked, int cameFrom) {
        // The straight distance to the goal is never more than what is left to walk, so an
        // estimate is never too long. That is why the first point taken that sees the goal lies on
        // the shortest way.
        leads.push({walked + glm::distance(turningPoints[point], to), walked, point, cameFrom});
    };
    // Most points are never reached, so whether the start sees one is only tested when its turn comes.
    for (int point = 0; point < std::ssize(turningPoints); ++point)
        addLead(point, glm::distance(from, turningPoints[point]), START);

    std::vector<std::optional<int>> reachedFrom(turningPoints.size());
    while (!leads.empty()) {
        const Lead lead = leads.top();
        leads.pop();
        const Vec2 here = turningPoints[lead.point];
        // A point can wait in the queue several times with different ways to it. The shortest
        // comes out first, and the later ones are dropped here.
        if (reachedFrom[lead.point] || (lead.cameFrom == START && !IsClear(from, here, blockers)))
            continue;
        reachedFrom[lead.point] = lead.cameFrom;
        if (IsClear(here, to, blockers)) {
            std::vector<Vec2> backwards;
            // START is never an index, so it ends the walk back along the points.
            for (int point = lead.point; point != START; point = *reachedFrom[point])
                backwards.push_back(turningPoints[point]);
            return {backwards.rbegin(), backwards.rend()};
        }
        for (const int next : SeenFrom(lead.point))
            if (!reachedFrom[next])
                addLead(next, lead.walked + glm::distance(here, turningPoints[next]), lead.point);
    }
    return {};
}

std::vector<Vec2> PathFinder::Rounded(const std::vector<Vec2>& way, const Blockers& blockers) const
{
    std::vector<Vec2> rounded;
    for (std::size_t i = 1; i + 1 < way.size(); ++i) {
        const Vec2 corner = way[i];
        const Vec2 in = Towards(corner, way[i - 1], CURVE_REACH * clearance);
        const Vec2 out = Towards(corner, way[i + 1], CURVE_REACH * clearance);
        std::vector<Vec2> curve = {in};
        bool fits = true;
        for (int segment = 1; segment <= CURVE_SEGMENTS; ++segment) {
            const float share = static_cast<float>(segment) / CURVE_SEGMENTS;
            // Blending twice by the same share gives a quadratic curve. Halfway it lies at a
            // quarter of `in`, half of the corner and a quarter of `out`.
            const Vec2 next = Lerp(Lerp(in, corner, share), Lerp(corner, out, share), share);
            fits = fits && IsClear(curve.back(), next, blockers);
            curve.push_back(next);
        }
        // A curve cuts inside its corner and may touch an obstacle there. The sharp corner is then
        // kept, as the search has already found the stretches to it clear.
        if (fits)
            rounded.insert(rounded.end(), curve.begin(), curve.end());
        else
            rounded.push_back(corner);
    }
    rounded.push_back(way.back());
    return rounded;
}

} // namespace corvane::engine
