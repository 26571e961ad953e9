#pragma once

#include "core/kit/sprite_group.h"
#include "world/scenery/land_look.h"

#include <vector>

namespace corvane {

class Ground;
class LightGroup;
struct PropGroup;
class Terrain;

/// The land that the settlement stands on: ground, paths, forest, lamps and props. It belongs at the origin.
///
/// When it starts it follows whichever of the seasons, the weather, the lights and the rubble its scene has. With none
/// of them it shows a summer's day with every heap still in place.
class Scenery : public Node {
public:
    Scenery();

    /// Puts up the lamps and props that belong with these plots.
    void Uncover(int plotGroup);
    const LandLook& Look() const { return look; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void Strew(const Terrain& terrain, Ground& ground, bool beneathPaths);
    static void LayPaths(const Terrain& terrain, Ground& ground);
    void Place(const PropGroup& props, Node& parent);
    void UncoverClearedGround();

    LandLook look;
    /// One for each plot group.
    std::vector<Node*> quarters;
    SpriteGroup animals;
    std::vector<LightGroup*> lights;
};

} // namespace corvane
