/*
 * Moves the parent node along a list of waypoints, one stride a frame, and runs a single arrival
 * action at the end. Both kinds of walk start in Begin, which drops the walk before it; OnUpdate
 * uses up the waypoints and hands over to Arrive. Only a path walk touches targetPos and
 * targetReached, so a straight walk leaves them as they were.
 */
#include "population/citizens/citizen_navigation.h"

#include "engine/navigation/obstacle.h"
#include "population/roster/population_data.h"

namespace corvane {

namespace {

/// The share of its speed with which a walker that slows down arrives.
constexpr float ARRIVAL_PACE = 0.4f;

} // namespace

void CitizenNavigation::PathfindToPosition(Vec2 pos, float speed, Action onFinishPath, const OnFoundPath& onFoundPath,
                                           bool useSlowDown)
{
    const std::vector<Vec2> path = engine::Obstacle::FindPath(Parent()->WorldPosition(), pos);
    Begin(path, speed, std::move(onFinishPath));
    // Begin clears pathfinding and slowsDown, so they must be set after it.
    targetPos = pos;
    targetReached = false;
    pathfinding = true;
    slowsDown = useSlowDown;
    if (onFoundPath)
        onFoundPath(path);
}

void CitizenNavigation::LerpToPosition(Vec2 pos, float speed, Action onFinishJourney)
{
    Begin({pos}, speed, std::move(onFinishJourney));
    if (engine::NearlyEqual(Parent()->WorldPosition(), pos))
        Arrive();
}

void CitizenNavigation::InterruptNavigation()
{
    waypoints.clear();
    onArrival = {};
    pathfinding = false;
    slowsDown = false;
}

void CitizenNavigation::Begin(const std::vector<Vec2>& path, float speed, Action arrival)
{
    InterruptNavigation();
    // Stored in reverse, so that passing a point is a cheap pop_back.
    waypoints.assign(path.rbegin(), path.rend());
    maxSpeed = speed;
    onArrival = std::move(arrival);
}

void CitizenNavigation::OnUpdate()
{
    if (!IsWalking() || Time::Delta() == 0)
        return;
    Vec2 here = Parent()->WorldPosition();
    float stride = CurrentSpeed() * Time::Delta();
    // One frame may pass several points: a stride of 5 with legs of 2 and 4 ahead passes the first
    // point and goes 3 along the second leg. Since a point within reach is always passed here, the
    // normalize below never gets a zero vector.
    while (IsWalking() && stride >= glm::distance(here, waypoints.back())) {
        stride -= glm::distance(here, waypoints.back());
        here = waypoints.back();
        waypoints.pop_back();
    }
    if (IsWalking())
        here += glm::normalize(waypoints.back() - here) * stride;
    Parent()->SetWorldPosition(here);
    if (!IsWalking())
        Arrive();
}

float CitizenNavigation::CurrentSpeed() const
{
    if (!slowsDown)
        return maxSpeed;
    const float remaining = glm::distance(Parent()->WorldPosition(), targetPos);
    // The distance is the straight line to the target, not the rest of the path. Halfway through
    // the slowing distance the pace is 0.4 + 0.6 * 0.5 = 0.7 of maxSpeed.
    return maxSpeed * Lerp(ARRIVAL_PACE, 1.0f, remaining / PopulationData::Get().slowDownDistance);
}

void CitizenNavigation::Arrive()
{
    // Must come before InterruptNavigation, which clears pathfinding.
    targetReached |= pathfinding;
    // The action usually begins the next walk, which would replace it while it runs.
    const Action arrival = std::move(onArrival);
    InterruptNavigation();
    if (arrival)
        arrival();
}

} // namespace corvane
