/*
 * Works out from the scenery data and the map where things may grow, and strews them there. The
 * constructor lays the treads and gathers the taken ground, and `Strew` then tests its points
 * against both, so it changes nothing and can run for the scatters in any order. The randomness
 * comes from generators seeded by the data, which makes the order of the draws part of the result.
 */
#include "world/scenery/terrain.h"

#include "world/map/map_data.h"
#include "world/scenery/scenery_data.h"

#include <glm/gtc/noise.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace corvane {

namespace {

constexpr float CLEARING_CORNER_RADIUS = 0.7f;
/// How far the forest's edge wanders, and how many bays it has to a unit.
constexpr float EDGE_WANDER = 0.11f;
constexpr float EDGE_FREQUENCY = 0.9f;
constexpr float CLUMP_FREQUENCY = 0.8f;
/// Trees beyond the view still reach into it.
constexpr float OVERHANG = 0.4f;
/// As a share of its cell.
constexpr float JITTER = 0.75f;
constexpr float SIZE_VARIETY = 0.16f;
constexpr Vec2 PLOT_SIZE{0.26f, 0.12f};
/// Around the hidden find. It reaches further down, where a tree would stand in front of it.
constexpr Rect GLADE{{-0.08f, -0.34f}, {0.08f, 0.02f}};

/// In widths of the path.
constexpr float STRIDE = 0.7f;
constexpr float STAGGER = 0.12f;
constexpr float WIDTH_VARIETY = 0.2f;

/// Cuts the corners off a line, over and over, keeping its ends.
std::vector<Vec2> Smoothed(std::vector<Vec2> points)
{
    // Each round doubles the number of points, so 3 points become 48 after four.
    constexpr int ROUNDS = 4;
    for (int round = 0; round < ROUNDS; ++round) {
        std::vector<Vec2> cut{points.front()};
        for (std::size_t i = 1; i < points.size(); ++i)
            cut.insert(cut.end(), {Lerp(points[i - 1], points[i], 0.25f), Lerp(points[i - 1], points[i], 0.75f)});
        cut.push_back(points.back());
        points = std::move(cut);
    }
    return points;
}

/// The middles of cells laid like bricks, so that no columns show.
std::vector<Vec2> CellsOver(const Rect& area, Vec2 cell)
{
    std::vector<Vec2> middles;
    // The loops run one past this count, since odd rows start half a cell to the left. Over a
    // width of 3 with cells of 1, their middles run from -0.5 to 2.5.
    const glm::ivec2 count(glm::ceil(area.Size() / cell));
    for (int row = 0; row <= count.y; ++row)
        for (int column = 0; column <= count.x; ++column)
            middles.push_back(area.min + (Vec2(column, row) - Vec2(row % 2, 0) / 2.0f) * cell);
    return middles;
}

} // namespace

Terrain::Terrain(const SceneryData& data) : data(data)
{
    // All paths share this generator, so a change to one path also alters the treads of those
    // after it.
    engine::Random random(data.seed);
    for (const Footpath& path : data.footpaths)
        Walk(path, random);

    const MapData& map = MapData::Get();
    for (const Rect& wall : map.wallBounds) {
        takenGround.push_back(wall);
        settlement = settlement.Including(wall);
    }
    for (const std::vector<Vec2>& group : map.plotGroups)
        for (const Vec2 plot : group)
            takenGround.push_back(Rect::Around(plot, PLOT_SIZE));
    takenGround.push_back(GLADE.Moved(map.hiddenFind));
    for (const Landmark& landmark : data.landmarks)
        takenGround.push_back(landmark.art.bounds.Moved(landmark.at));
}

void Terrain::Walk(const Footpath& path, engine::Random& random)
{
    const std::vector<Vec2> points = Smoothed(path.points);
    // Carries the rest of a stride over each bend. With a width of 0.1 the stride is 0.07, so a
    // piece 0.1 long gets treads at 0 and 0.07, and the next piece starts at 0.04. A piece of no
    // length gets none, so nothing is divided by 0.
    float untilNext = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 step = points[i] - points[i - 1];
        const float length = glm::length(step);
        for (; untilNext < length; untilNext += path.width * STRIDE) {
            const Vec2 stagger = random.PointIn(Rect().Grown(path.width * STAGGER));
            const float turn = random.Range(0, 2) == 0 ? 0.0f : 180.0f;
            treads.push_back({points[i - 1] + step * untilNext / length + stagger,
                              glm::degrees(std::atan2(step.y, step.x)) + turn,
                              path.width * random.Range(1 - WIDTH_VARIETY, 1 + WIDTH_VARIETY)});
        }
        untilNext -= length;
    }
}

float Terrain::DepthAt(Vec2 point) const
{
    // The distance to a rectangle with rounded corners, with the radius added here and taken off
    // at the end. With extents of 3 by 2, a point 4 to the right of the centre gives (1.7, -1.3),
    // so 1.7 - 0.7 = 1 before the noise. The centre itself gives -1.3 - 0.7 = -2.
    const Vec2 beyond = glm::abs(point - data.clearing.Centre()) - data.clearing.Extents() + CLEARING_CORNER_RADIUS;
    const float depth = glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
    return depth - CLEARING_CORNER_RADIUS + EDGE_WANDER * glm::simplex(point * EDGE_FREQUENCY);
}

std::vector<Terrain::Growth> Terrain::Strew(const Scatter& scatter, int scatterIndex) const
{
    // Each scatter has its own sequence, so a change to one leaves the others as they were. The 1
    // keeps the first from repeating the sequence of the paths.
    engine::Random random(data.seed + scatterIndex + 1);
    const Vec2 clumpOrigin = random.PointIn(Rect().Grown(100));
    std::vector<Growth> growths;
    for (const Vec2 middle : CellsOver(MapData::Get().gameView.Grown(OVERHANG), scatter.cell)) {
        const Vec2 point = random.PointIn(Rect::Around(middle, scatter.cell * JITTER));
        const float depth = DepthAt(point);
        const float clump = glm::simplex(clumpOrigin + point * CLUMP_FREQUENCY);
        // With a chance of 0.3 and a clumping of 0.5, a clump of 1 gives 0.6 and a clump of -1
        // gives 0. Stronger clumping can take it below 0, which simply leaves the cell empty.
        const float chance = scatter.chanceByDepth.Evaluate(depth) * (1 + 2 * scatter.clumping * clump);
        // A cell that is passed over draws no kind or size, so a new obstacle also shifts the
        // numbers for the cells after it.
        if (random.Value() >= chance || !HasRoom(scatter, point))
            continue;
        // Like grows near like, so the list's first kinds and its last form groves of their own.
        const float kind = Clamp01(0.5f + 0.45f * glm::simplex(point - clumpOrigin) + random.Range(-0.35f, 0.35f));
        // With four kinds, 0.4 becomes 1.2 and picks index 1. The clamp above keeps the index
        // within the list.
        const auto index = static_cast<std::size_t>(std::round(kind * static_cast<float>(scatter.art.size() - 1)));
        const float size = scatter.sizeByDepth.Evaluate(depth) * random.Range(1 - SIZE_VARIETY, 1 + SIZE_VARIETY);
        // The growth points into the scatter's own list, so the scatter must outlive it.
        growths.push_back({&scatter.art[index], point, size});
    }
    return growths;
}

bool Terrain::HasRoom(const Scatter& scatter, Vec2 point) const
{
    // This comes before the question of clearance, so that even a standing scatter without one
    // keeps out of the settlement.
    if (scatter.colour.empty() && settlement.Contains(point))
        return false;
    if (!scatter.clearance)
        return true;
    const auto isOn = [&](const Rect& ground) { return ground.Grown(*scatter.clearance).Contains(point); };
    // With a tread 0.1 wide and a clearance of 0.05, points nearer than 0.1 to its middle are
    // refused.
    const auto isNear = [&](const Tread& tread) {
        return glm::distance(tread.position, point) < tread.width / 2 + *scatter.clearance;
    };
    return std::ranges::none_of(takenGround, isOn) && std::ranges::none_of(treads, isNear);
}

} // namespace corvane
