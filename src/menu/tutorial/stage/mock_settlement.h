#pragma once

#include "menu/tutorial/stage/mock_building.h"

#include <vector>

namespace corvane {

class MockFigure;
class OutsiderGatherArea;
class WallView;

/// The tutorial's stage: the real map as a new game finds it, with one more heap over its first plots. It is all
/// pictures, and no rule knows of it.
class MockSettlement : public Node {
public:
    MockSettlement();

    MockBuilding* baseImage = nullptr;
    /// The section with the gate.
    WallView* wallImage = nullptr;
    WorldButton* wallButton = nullptr;
    Ref<MockBuilding> rubbleImage;
    /// The digger.
    Ref<MockFigure> character;
    /// Hidden at first.
    Node* plotGroup = nullptr;
    /// Each is named after its index in the game: "plot3".
    std::vector<MockBuilding*> plots;
    OutsiderGatherArea* outsiderArea = nullptr;

private:
    void BuildWalls();
    void BuildHeaps();
    void BuildPlots();
};

} // namespace corvane
