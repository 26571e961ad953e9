#pragma once

#include "defence/walls/wall_data.h"
#include "defence/walls/wall_section.h"

#include <array>
#include <string_view>

namespace corvane {

namespace engine {
class SpriteRenderer;
}

/// The picture of one wall section, put together from pieces. It needs no manager, so a scene can show walls without
/// having any. It draws where the map says: keep it under a parent that stands at the origin.
class WallView : public Node {
public:
    struct Look {
        /// 0 is a line of rubble.
        int level = 0;
        /// Broken in places and outlined in red.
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
    /// The stretch between two piers.
    struct Run {
        Vec2 from;
        Vec2 to;
    };

    void Rebuild();
    void LayRubble();
    void LayRun(const Run& run);
    void LayPiece(Vec2 place, bool isBroken);
    void LayPost(Vec2 place);
    void LayGate();
    void LayLadders();
    void LayTorches();
    void LayCornerPiers();
    bool OwnsPierAt(Vec2 corner) const;
    std::vector<Run> Runs() const;
    std::vector<Vec2> PiecePlaces(const Run& run) const;
    std::string PieceName() const;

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
