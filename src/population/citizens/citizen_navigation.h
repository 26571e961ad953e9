#pragma once

#include "core/engine_names.h"

#include <functional>
#include <vector>

namespace corvane {

/// Walks its parent through the world. A new walk replaces the one under way, whose arrival action never runs.
/// Speeds are world units a second of game time, and every walk ends exactly on its target.
class CitizenNavigation : public Node {
public:
    using OnFoundPath = std::function<void(const std::vector<Vec2>&)>;

    /// Walks round the buildings. It arrives in a later frame, however short the way.
    void PathfindToPosition(Vec2 pos, float speed, Action onFinishPath, const OnFoundPath& onFoundPath = {},
                            bool useSlowDown = true);
    /// Walks in a straight line. With nowhere to go it arrives within the call.
    void LerpToPosition(Vec2 pos, float speed, Action onFinishJourney = {});
    void InterruptNavigation();

    bool IsWalking() const { return !waypoints.empty(); }

    /// Where the last path walk leads.
    Vec2 targetPos{};
    bool targetReached = false;
    bool pathfinding = false;

private:
    void OnUpdate() override;
    void Begin(const std::vector<Vec2>& path, float speed, Action arrival);
    float CurrentSpeed() const;
    void Arrive();

    /// The points still to pass, the next one last.
    std::vector<Vec2> waypoints;
    Action onArrival;
    float maxSpeed = 0;
    bool slowsDown = false;
};

} // namespace corvane
