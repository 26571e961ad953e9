#pragma once

#include "core/engine_names.h"

namespace corvane {

class Building;

/// Throws bolts at the land: each is seen, flashes the scene, and strikes whatever building stands where it lands.
class LightningController : public Node {
public:
    /// At a point that the rules' generator picks.
    void DoStrike();
    void StrikeAt(Vec2 point);
    void CheckForBuildingHit(Vec2 point);

    Event<> buildingHit;

private:
    Routine Flash(Vec2 point);
    Routine Glow(Vec2 point);
};

} // namespace corvane
