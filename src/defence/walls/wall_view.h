#pragma once

#include "defence/walls/wall_data.h"
#include "defence/walls/wall_section.h"

#include <array>
#include <string_view>

namespace corvane {

/// The picture of one wall section, put together from pieces. It needs no manager, so a scene can show walls without
/// having any. It draws where the map says: keep it under a parent that stands at the origin.
class WallView : public Node {
public:
    struct Look {
        /// 0 is a line of rubble.
        int level = 0;
        /// Broken in places.
        bool isWeak = false;
        /// Only `LEFT` has a gate.
        bool isGateOpen = false;

        bool operator==(const Look&) const = default;
    };

    /// It starts as rubble.
    explicit WallView(WallLocation location);

    /// Costs nothing if that is how it looks already.
    void Show(const Look& newLook);
    const Look& GetLook() const { return look; }
    /// Flashes the outline, in real time.
    void PulseOutline();

private:
    struct Piece {
        Vec2 place{};
        bool isBroken = false;
        /// At the levels that have posts.
        bool hasPost = false;
    };

    std::vector<Piece> Pieces() const;
    void ListRun(Vec2 fromPier, Vec2 toPier, std::vector<Piece>& list) const;
    std::string_view MaterialName() const;
    std::string PieceName(const Piece& piece) const;
    Vec2 GateMiddle() const { return section.PointAt(0.5f); }
    bool OwnsPierAt(Vec2 corner) const;

    void Rebuild();
    void LayRubble();
    void LayPiece(const Piece& piece);
    void LayPost(Vec2 place);
    void LayGate();
    void LayPier(Node& group, Vec2 place) const;
    void LayCornerPiers();
    void LayLadders();
    void LayTorches();

    /// Where sections meet, the one of the better material draws the pier, so they have to know each other.
    static inline std::array<Ref<WallView>, WALL_LOCATION_NAMES.size()> views;

    const WallLocation location;
    const WallSection section;
    Look look;
    Ref<Node> pieces;
    Ref<Node> cornerPiers;
    Ref<Node> torches;
    Ref<Node> alertOutline;
};

} // namespace corvane
