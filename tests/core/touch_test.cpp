/*
 * Drives on-screen buttons, the world camera and a button in the world with simulated fingers and
 * a mouse wheel, then checks what fired and where the camera ended up. The button cases need just
 * a canvas, while the World fixture adds the camera movement, the state switch and a plot at the
 * origin that counts taps. Input goes in through press, move and release helpers, and time passes
 * in simulated frames, so most results are read only after some frames have run.
 */
#include "core/camera/movement_controller.h"
#include "core/touch/event_controller.h"
#include "core/touch/in_world_touch_handler.h"
#include "core/touch/world_button.h"
#include "support/screen_test.h"

namespace corvane::test {
namespace {

using enum TouchButton::BehaviourType;
using Buttons = ScreenTest;
constexpr Vec2 MIDDLE{270, 480};

TEST_F(Buttons, FireAsTheirBehaviourSays)
{
    struct Case {
        TouchButton::BehaviourType behaviour;
        float held;
        int whileHeld, inAll;
    };
    // Hold appears twice because its release depends on what came before. After half a second
    // nothing has fired, so the release fires once, as a tap would. After 1.05 seconds it has
    // fired three times and the release adds nothing.
    for (const auto [behaviour, held, whileHeld, inAll] :
         {Case{OnRelease, 1, 0, 1}, Case{Immediate, 1, 1, 1}, Case{ImmediateAndRelease, 1, 1, 2},
          Case{Hold, 0.5f, 0, 1}, Case{Hold, 1.05f, 3, 3}, Case{Toggle, 1, 0, 1}}) {
        int fired = 0;
        auto& button = canvas.Add<TouchButton>(behaviour);
        button.onPress.Add(&button, [&] { ++fired; });
        Press(MIDDLE);
        RunFor(held);
        EXPECT_EQ(fired, whileHeld) << static_cast<int>(behaviour);
        Release();
        RunFor(1);
        EXPECT_EQ(fired, inAll) << static_cast<int>(behaviour);
    }
}

TEST_F(Buttons, EndWhatTheyBeganWhenDisabled)
{
    int running = 0;
    auto& toggle = canvas.Add<TouchButton>(Toggle);
    toggle.revertToDefaultToggleStateOnDisable = true;
    toggle.onPress.Add(&toggle, [&] { ++running; });
    toggle.altToggleOnPress.Add(&toggle, [&] { --running; });
    Tap(MIDDLE);
    EXPECT_EQ(running, 1);
    // Disabling a toggle that is on fires its other half at once, which takes the count from 1
    // back to 0. The tap that follows must find it dead, or the count would not stay there.
    toggle.SetInteractable(false);
    Tap(MIDDLE);
    EXPECT_EQ(running, 0);

    auto& held = canvas.Add<TouchButton>(ImmediateAndRelease);
    held.onPress.Add(&held, [&] { ++running; });
    Press(MIDDLE);
    // The press brought the count to 1, and disabling the button fires the release half early,
    // making 2. The real release must not fire a third time.
    held.SetInteractable(false);
    Release();
    EXPECT_EQ(running, 2);
}

/// A pixel is a hundredth of a world unit.
struct World : ScreenTest {
    // The members below are built before this body runs, so the camera movement exists by the time
    // its zoom is set, and the plot and the count exist before they are tied together.
    World()
    {
        Scene().Add<InWorldTouchHandler>();
        movement.SetCamZoom(4.8f);
        plot.onPress.Add(&plot, [this] { ++taps; });
    }

    MovementController& movement = Scene().Add<MovementController>(Rect::Around({}, {20, 24}));
    EventController& events = Scene().Add<EventController>();
    WorldButton& plot = Scene().Add<WorldButton>(Rect::Around({}, {3, 3}));
    int taps = 0;
};

TEST_F(World, FollowsADragGlidesOnAndStopsAtItsEdge)
{
    Press(MIDDLE);
    Move(MIDDLE + Vec2(100, 0));
    EXPECT_NEAR(camera.position.x, -1, 1e-4);
    Release();
    // The finger has already lifted, so whatever the camera covers beyond -1 in this frame is
    // glide.
    RunFrames(1);
    EXPECT_LT(camera.position.x, -1.5f);
    RunFor(3);
    // The world is 20 units wide around the origin, so its left edge lies at -10. The glide has to
    // stop with the edge of the view there, not the centre of the camera.
    EXPECT_NEAR(camera.View().min.x, -10, 1e-4);
    // The drag began on the plot, yet it must not count as a tap on it.
    EXPECT_EQ(taps, 0);
}

TEST_F(World, ZoomsAboutThePinchOrThePointer)
{
    const Vec2 spot{200, 300};
    const Vec2 under = camera.ScreenToWorld(spot);
    Press(spot - Vec2(40, 0), 0);
    Press(spot + Vec2(40, 0), 1);
    // Both fingers move out by the same two pixels per step, which keeps their midpoint on the
    // spot. They start 80 pixels apart and end 160 apart, so the size halves from 4.8 to 2.4.
    for (float reach = 42; reach <= 80; reach += 2) {
        engine::Input::FeedMove(0, spot - Vec2(reach, 0));
        Move(spot + Vec2(reach, 0), 1);
    }
    RunFrames(1);
    Release(0);
    Release(1);
    EXPECT_NEAR(camera.size, 2.4f, 0.01f);

    engine::Input::FeedWheel(100, spot);
    RunFrames(2);
    // The wheel turns far more than is needed, and the zoom has to land exactly on its limit. The
    // distance check below then covers the pinch and the wheel together, since the point was noted
    // before either.
    EXPECT_EQ(camera.size, movement.minZoom);
    EXPECT_FLOAT_EQ(camera.depth, -0.1f);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(spot), under), 0.01f);
}

TEST_F(World, TakesTapsAndDragsAsItsStateAllows)
{
    using enum WorldInteractionState;
    struct Case {
        WorldInteractionState state;
        bool isCovered, takesTap, takesDrag;
    };
    for (const auto [state, isCovered, takesTap, takesDrag] :
         {Case{NoWorldInteraction, false, false, false}, Case{OnlyTouch, false, true, false},
          Case{OnlyPanAndZoom, false, false, true}, Case{FullInteraction, false, true, true},
          Case{FullInteraction, true, false, false}}) {
        events.SetWorldInteractionState(state);
        canvas.takesTouches = isCovered;
        taps = 0;
        // A finger is never quite still.
        Press(MIDDLE);
        camera.position = {};
        // This is under four pixels of travel, which still has to count as a tap.
        Move(MIDDLE + Vec2(3, 2));
        Release();
        EXPECT_EQ(taps, takesTap) << static_cast<int>(state);
        // The plot covers 300 pixels around the middle, so a press in this corner misses it.
        // Screen y grows downwards, so a finger going from 10 to 40 drags the world down and sends
        // the camera up.
        Press({10, 10});
        Move({10, 40});
        EXPECT_EQ(camera.position.y > 0, takesDrag) << static_cast<int>(state);
        Move({10, 10});
        Release();
        // A glide left over from this case would carry the camera into the next one, so it gets
        // time to die out before the position is reset.
        RunFor(3);
        camera.position = {};
    }
}

} // namespace
} // namespace corvane::test
