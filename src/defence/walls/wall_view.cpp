/*
 * Draws one wall section as sprites on child nodes, each holding a group that is thrown away and
 * laid anew. Show() redoes only what a change touches: the pieces for a new look, the corner piers
 * for a new level, and the torches when rubble becomes a wall or the reverse. The views share a
 * static table, because who draws a corner pier depends on the levels of the sections that meet
 * there. Of two sort positions, the lower one is in front.
 */
#include "defence/walls/wall_view.h"

#include "core/constants/layers.h"
#include "core/util/animation.h"
#include "defence/walls/wall_torch.h"
#include "engine/graphics/sprite_renderer.h"
#include "feedback/lights/light_controller.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr float Units(float drawingUnits)
{
    return drawingUnits / Sprite::UNITS_PER_WORLD_UNIT;
}

constexpr float PIECE_LENGTH = Units(40);
/// From a pier to the middle of the first piece.
constexpr float FIRST_PIECE_ACROSS = Units(20);
constexpr float FIRST_PIECE_ALONG = Units(46);
/// A piece closer than this to the next pier would stick out behind it.
constexpr float LAST_PIECE_CLEARANCE = Units(10);
constexpr int PIECES_PER_POST_ACROSS = 3;
constexpr int PIECES_PER_POST_ALONG = 4;
constexpr float POST_IN_FRONT = Units(12);
constexpr float POST_OUTSIDE = Units(27);
constexpr float GATE_PIER_ABOVE = Units(66);
constexpr float GATE_PIER_BELOW = Units(120);
constexpr float RUBBLE_SPACING_ACROSS = Units(58);
constexpr float RUBBLE_SPACING_ALONG = Units(34);
constexpr float RUBBLE_SCATTER = Units(6);
/// Only its top shows above a bottom section.
constexpr float HIDDEN_LADDER_SCALE = 0.6f;
constexpr float TORCH_INSIDE = Units(44);
constexpr Vec2 TORCHLIGHT_ON_WALL{0, Units(22)};
constexpr float MOONLIGHT_OUTSIDE = Units(110);
/// Enough to settle which of two things on the same line is in front.
constexpr float HAIR = Units(0.5f);

/// About half of a weak section's pieces are broken, at uneven intervals.
constexpr std::string_view BROKEN_PIECES = ".x.xx..x.x..xx.x.";
constexpr std::array RUBBLE = {"land/rubble_heap", "land/rubble_ruin",   "land/rubble_stakes", "land/rubble_heap",
                               "land/rubble_heap", "land/rubble_stakes", "land/rubble_ruin"};
constexpr std::array MATERIAL_NAMES = {"rubble", "wood", "stone", "metal"};

/// What a level adds to the plain pieces of its material.
struct Trim {
    // Null where a level has no posts. Pieces are marked with hasPost all the same, and LayPost()
    // then skips it.
    const char* post = nullptr;
    bool hasPennants = false;
};

constexpr std::array<Trim, WALL_LEVEL_COUNT> TRIM_AT_LEVEL = {{
    {},
    {},
    {"walls/wood_post"},
    {"walls/wood_post", true},
    {},
    {"walls/stone_post"},
    {"walls/stone_post", true},
    {"walls/metal_post", true},
    {},
    {"walls/metal_post", true},
}};

engine::SpriteRenderer& Lay(Node& parent, std::string_view sprite, Vec2 place, float sortOffset = 0)
{
    auto& piece = parent.Add<engine::SpriteRenderer>(Sprite::Named(sprite), Layer::GROUND_CHARACTERS);
    piece.position = place;
    piece.sortOffset = sortOffset;
    piece.isScenery = true;
    return piece;
}

/// Puts an empty node in the place of `group`.
void Renew(Node& parent, Ref<Node>& group)
{
    if (group)
        group->Destroy();
    group = &parent.Add<Node>();
}

} // namespace

WallView::WallView(WallLocation location) : location(location), section(WallSection::At(location))
{
    // From here on the other views can find this one. Until its first Show() it counts as level 0,
    // and so takes no pier from them.
    views[static_cast<std::size_t>(location)] = this;
    Rebuild();
}

void WallView::Show(const Look& newLook)
{
    const Look oldLook = std::exchange(look, newLook);
    if (look == oldLook)
        return;
    Rebuild();
    if (look.level == oldLook.level)
        return;
    // A new level can win or lose a pier for the neighbours too. If a level 5 side falls to 0, a
    // level 3 section beside it takes over their corner, though its own look is unchanged.
    for (WallView* view : views)
        if (view)
            view->LayCornerPiers();
    if (look.level == 0 || oldLook.level == 0)
        LayTorches();
}

void WallView::Rebuild()
{
    Renew(*this, pieces);
    if (look.level == 0)
        return LayRubble();
    for (const Piece& piece : Pieces())
        LayPiece(piece);
    if (location == WallLocation::LEFT)
        LayGate();
    LayLadders();
}

std::string_view WallView::MaterialName() const
{
    return MATERIAL_NAMES[static_cast<std::size_t>(WALL_MATERIAL_AT_LEVEL.at(look.level))];
}

std::string WallView::PieceName(const Piece& piece) const
{
    return fmt::format("{}_{}{}", MaterialName(), section.IsSide() ? "along" : "across",
                       piece.isBroken ? "_broken" : "");
}

std::vector<WallView::Piece> WallView::Pieces() const
{
    std::vector<Piece> list;
    if (location == WallLocation::LEFT) {
        ListRun(section.start, GateMiddle() + Vec2(0, GATE_PIER_ABOVE), list);
        ListRun(GateMiddle() - Vec2(0, GATE_PIER_BELOW), section.end, list);
    } else {
        ListRun(section.start, section.end, list);
    }
    return list;
}

// Adds the pieces between two piers, which must stand apart because `length` is a divisor. Across
// 200 drawing units, (200 - 20 - 10) / 40 is cut to 4, which makes 5 pieces, at 20, 60, 100, 140
// and 180. Only the one with i = 3 has a post, since the first and last of a run stand next to a
// pier.
void WallView::ListRun(Vec2 fromPier, Vec2 toPier, std::vector<Piece>& list) const
{
    const float first = section.IsSide() ? FIRST_PIECE_ALONG : FIRST_PIECE_ACROSS;
    const int piecesPerPost = section.IsSide() ? PIECES_PER_POST_ALONG : PIECES_PER_POST_ACROSS;
    const float length = glm::distance(fromPier, toPier);
    const int count = 1 + static_cast<int>((length - first - LAST_PIECE_CLEARANCE) / PIECE_LENGTH);
    // The broken pattern goes by the length of the whole list and not by `i`, so below the gate it
    // carries on where the upper run stopped.
    for (int i = 0; i < count; ++i)
        list.push_back({.place = Lerp(fromPier, toPier, (first + static_cast<float>(i) * PIECE_LENGTH) / length),
                        .isBroken = look.isWeak && BROKEN_PIECES[list.size() % BROKEN_PIECES.size()] == 'x',
                        .hasPost = i % piecesPerPost == 0 && i > 0 && i < count - 1});
}

void WallView::LayPiece(const Piece& piece)
{
    Lay(*pieces, "walls/" + PieceName(piece), piece.place);
    if (look.level >= BARBED_WALL_LEVEL)
        Lay(*pieces, section.IsSide() ? "walls/barbed_along" : "walls/barbed_across", piece.place, -HAIR);
    if (piece.hasPost)
        LayPost(piece.place + (section.IsSide() ? section.outward * POST_OUTSIDE : Vec2(0, -POST_IN_FRONT)));
}

// On a side the next piece lies 40 drawing units further down, with any barbs half a unit in front
// of it. The post's offset of -41 clears both, and the pennant goes another half unit forward to
// hang before the post.
void WallView::LayPost(Vec2 place)
{
    const Trim& trim = TRIM_AT_LEVEL.at(look.level);
    // Beside a side it has to cover the next piece down as well.
    const float forward = section.IsSide() ? -PIECE_LENGTH - 2 * HAIR : 0;
    if (trim.post)
        Lay(*pieces, trim.post, place, forward);
    if (trim.hasPennants)
        Lay(*pieces, "walls/pennant", place, forward - HAIR);
}

// A pulse that comes during another drops the old outlines and starts over. Each outline destroys
// itself when its fade ends.
void WallView::PulseOutline()
{
    Renew(*this, alertOutline);
    for (const Piece& piece : Pieces()) {
        auto& edge = Lay(*alertOutline, "walls/outline#" + PieceName(piece), piece.place);
        edge.lit = false;
        const auto vanish = [&edge] { edge.Destroy(); };
        edge.StartRoutine(Animation::OpacityFade(&edge, WallData::Get().alertOpacityAnimation,
                                                 {.executeOnFinish = vanish, .ignoreTimeScale = true}));
    }
}

// Centres each heap in an equal share of the line. With 240 drawing units across, 240 / 58 is cut
// to 4, so they lie at shares 0.125, 0.375, 0.625 and 0.875 before the scatter.
void WallView::LayRubble()
{
    // A generator of its own lays the same line every time.
    engine::Random scatter(static_cast<std::uint64_t>(location));
    const float spacing = section.IsSide() ? RUBBLE_SPACING_ALONG : RUBBLE_SPACING_ACROSS;
    const int count = static_cast<int>(glm::distance(section.start, section.end) / spacing);
    for (int i = 0; i < count; ++i) {
        const Vec2 place = section.PointAt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        Lay(*pieces, RUBBLE[(i + static_cast<int>(location)) % RUBBLE.size()],
            scatter.PointIn(Rect{place, place}.Grown(RUBBLE_SCATTER)));
    }
}

void WallView::LayGate()
{
    const Vec2 middle = GateMiddle();
    Lay(*pieces, "walls/threshold", middle).layer = Layer::GROUND_BUILDINGS;
    // Behind whoever passes through, and in front of the upper pier.
    Lay(*pieces,
        fmt::format("walls/{}_gate#{}{}", MaterialName(), look.isGateOpen ? "open" : "shut",
                    look.isWeak ? "_broken" : ""),
        middle, GATE_PIER_ABOVE - 4 * HAIR);
    // This pier sorts at 66 - 1 = 65 drawing units above the middle and the gate at 66 - 2 = 64,
    // which keeps the gate in front.
    LayPier(*pieces, middle + Vec2(0, GATE_PIER_ABOVE));
    LayPier(*pieces, middle - Vec2(0, GATE_PIER_BELOW));
}

void WallView::LayPier(Node& group, Vec2 place) const
{
    Lay(group, fmt::format("walls/{}_pier", MaterialName()), place, -2 * HAIR);
}

void WallView::LayLadders()
{
    for (int post = 0; post < WallData::Get().levels.at(look.level).maxSnipers; ++post) {
        if (section.IsSide())
            Lay(*pieces, "walls/ladder_along", section.LadderFoot(post), -2 * PIECE_LENGTH).flipX =
                section.outward.x > 0;
        else
            Lay(*pieces, "walls/ladder_across", section.LadderFoot(post)).scale.y =
                section.outward.y > 0 ? 1 : HIDDEN_LADDER_SCALE;
    }
}

void WallView::LayTorches()
{
    Renew(*this, torches);
    if (look.level == 0)
        return;
    // The ground outside is moonlit, so that the attackers stand out from the dark.
    LightGroupData moonlight{.kind = "moonlight", .at = {}};
    // The torch stands 44 drawing units inside and its light is offset by the same 44 outwards, so
    // the light is centred on the wall's own line, 22 units up. The moonlight is a single group
    // with one spot for each torch.
    for (const float share : section.IsSide() ? WallData::Get().torchesAlong : WallData::Get().torchesAcross) {
        torches->Add<WallTorch>(section.outward * TORCH_INSIDE + TORCHLIGHT_ON_WALL).position =
            section.PointAt(share) - section.outward * TORCH_INSIDE;
        moonlight.at.push_back(section.PointAt(share) + section.outward * MOONLIGHT_OUTSIDE);
    }
    if (LightController* lights = LightController::Instance())
        lights->AddLights({&torches->Add<LightGroup>(moonlight)});
}

void WallView::LayCornerPiers()
{
    // Emptied even if nothing is laid afterwards, so that a pier lost to a neighbour goes away.
    Renew(*this, cornerPiers);
    for (const Vec2 corner : {section.start, section.end})
        if (look.level > 0 && OwnsPierAt(corner))
            LayPier(*cornerPiers, corner);
}

// The highest pair of level and location wins, so one section alone draws a shared pier: with LEFT
// and TOP_LEFT both at level 3, it is TOP_LEFT, the later in the enum. Comparing corners with ==
// works because WallSection::At() builds adjoining ends from the same floats.
bool WallView::OwnsPierAt(Vec2 corner) const
{
    return std::ranges::none_of(views, [this, corner](const WallView* other) {
        return other && (other->section.start == corner || other->section.end == corner) &&
               std::pair(other->look.level, other->location) > std::pair(look.level, location);
    });
}

} // namespace corvane
