/*
 * Checks an actor's template, then walks, poses and removes the actor. One coroutine at a time
 * drives it: the constructor starts the route, and WalkTo and Die stop what is running before they
 * take over.
 */
#include "menu/tutorial/stage/mock_figure.h"

#include "engine/data/archive.h"
#include "engine/graphics/sprite_renderer.h"
#include "population/citizens/citizen_navigation.h"
#include "population/citizens/figure.h"

namespace corvane {

namespace {

constexpr float LYING_SECONDS = 1.5f;
constexpr float VANISHING_SECONDS = 0.5f;

} // namespace

void MockFigure::Template::Properties(Archive& archive)
{
    archive("drawing", drawing);
    archive("speed", speed);
    archive("route", route);
    archive.Optional("pose", pose);
    // The pose's first frame stands for the whole pose: drawing "digger" with pose "idle" needs
    // the sprite "digger#idle_0".
    archive.Require(Sprite::Exists(fmt::format("{}#{}_0", drawing, pose)), "drawing", "is no figure with that pose");
    archive.Require(speed > 0, "speed", "must be above 0");
    archive.Require(!route.empty(), "route", "must have a point");
}

MockFigure::MockFigure(const Template& part)
    : part(part), navigation(Add<CitizenNavigation>()), figure(Add<Figure>(part.drawing))
{
    position = part.route.front();
    StartRoutine(Walk(part.route, [this] { figure.SetPose(this->part.pose); }));
}

void MockFigure::WalkTo(Vec2 point, std::string_view poseThere)
{
    StopAllRoutines();
    // The pose is copied into a string, as the view's text may be gone by the time of arrival.
    StartRoutine(Walk({point}, [this, pose = std::string(poseThere)] { figure.SetPose(pose); }));
}

void MockFigure::Die()
{
    StopAllRoutines();
    // The stopped routine only waited on the navigation, which has to be halted by itself.
    navigation.InterruptNavigation();
    // The figure would go back to its pose after one play, but leaves a play that it did not start alone.
    figure.picture.Play(Sprite::Frames(part.drawing + "#die"), {.loop = false});
    After(LYING_SECONDS, [this] { figure.SetIndoors(true); });
    // Counted from the call, so the node goes after 1.5 + 0.5 = 2 seconds.
    DestroyAfter(LYING_SECONDS + VANISHING_SECONDS);
}

// The points are taken by value, so that they live in the coroutine across its waits.
Routine MockFigure::Walk(std::vector<Vec2> points, Action onArrival)
{
    figure.SetPose("idle");
    for (const Vec2 point : points) {
        navigation.LerpToPosition(point, part.speed, {});
        while (navigation.IsWalking())
            co_await NextFrame();
    }
    onArrival();
}

} // namespace corvane
