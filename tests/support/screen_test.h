#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "support/stage_test.h"

namespace corvane::test {

/// A camera and a canvas on a screen of 540 by 960, with fingers to touch them. A reference pixel is half a pixel.
class ScreenTest : public StageTest {
protected:
    void Press(Vec2 pixel, int finger = 0)
    {
        engine::Input::FeedPress(finger, pixel);
        RunFrames(1);
    }
    void Move(Vec2 pixel, int finger = 0)
    {
        engine::Input::FeedMove(finger, pixel);
        RunFrames(1);
    }
    void Release(int finger = 0)
    {
        engine::Input::FeedRelease(finger);
        RunFrames(1);
    }
    /// Both within one frame, as a quick finger does it.
    void Tap(Vec2 pixel)
    {
        engine::Input::FeedPress(0, pixel);
        engine::Input::FeedRelease(0);
        RunFrames(3);
    }

    engine::Camera& camera = Scene().Add<engine::Camera>();
    engine::Canvas& canvas = Scene().Add<engine::Canvas>();
};

} // namespace corvane::test
