#pragma once

#include "engine/navigation/convex_shape.h"
#include "engine/scene/node.h"

#include <vector>

namespace corvane::engine {

/// Ground that paths lead round while this node is switched on. It is not expected to move once it has started.
class Obstacle : public Node {
public:
    /// A convex outline, anticlockwise, around the node's position. It is neither scaled nor rotated with the
    /// node, so something that grows into view takes up all of its ground from the start.
    explicit Obstacle(std::vector<Vec2> outline);
    ~Obstacle() override;

    /// The outline of a footprint that has a corner towards the viewer.
    static std::vector<Vec2> Diamond(Vec2 size);
    static std::vector<Vec2> Box(const Rect& box);
    /// The way from `from` to `to` among the obstacles of the scene, as PathFinder::Find gives it.
    static std::vector<Vec2> FindPath(Vec2 from, Vec2 to);

private:
    void OnStart() override { anyChanged = true; }
    void OnEnable() override { anyChanged = true; }
    void OnDisable() override { anyChanged = true; }

    static std::vector<ConvexShape> ShapesInWorld();

    static inline std::vector<const Obstacle*> all;
    static inline bool anyChanged = true;

    std::vector<Vec2> outline;
};

} // namespace corvane::engine
