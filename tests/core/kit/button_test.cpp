#include "core/kit/button.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using Pixel = std::uint32_t;

/// A button as the screen draws it, 200 by 70 pixels in the middle of a screen of 540 by 960.
struct ButtonLook : testing::Test {
    static constexpr Vec2 MIDDLE{270, 480};
    static constexpr Rect BOX = {{170, 445}, {370, 515}};

    ButtonLook() { engine::Input::Reset(); }

    /// The rows of the next picture from `top` to `bottom` within the button's box, counted from its top.
    std::vector<Pixel> Rows(int top, int bottom)
    {
        application.Step(1 / 60.0f);
        const std::vector<Pixel> screen = application.ReadScreen();
        std::vector<Pixel> rows;
        for (int y = static_cast<int>(BOX.min.y) + top; y < static_cast<int>(BOX.min.y) + bottom; ++y)
            for (int x = static_cast<int>(BOX.min.x); x < static_cast<int>(BOX.max.x); ++x)
                rows.push_back(screen.at(static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) & 0xFFFFFF);
        return rows;
    }

    Button& Put(std::string caption)
    {
        return canvas.Put<Button>("button", engine::Placement::At({0.5f, 0.5f}, {400, 140}),
                                  Button::Options{.text = std::move(caption)});
    }

    engine::Application application{{.headless = true}};
    Node& scene = application.GetStage().Scene();
    engine::Camera& camera = scene.Add<engine::Camera>();
    engine::Canvas& canvas = scene.Add<engine::Canvas>();
};

TEST_F(ButtonLook, ShowsItsCaption)
{
    Button& button = Put("");
    const std::vector<Pixel> uncaptioned = Rows(0, 70);
    button.Destroy();
    Put("Build");
    const std::vector<Pixel> captioned = Rows(0, 70);
    constexpr Pixel CREAM = 0xFBF0D5;
    EXPECT_EQ(std::ranges::count(uncaptioned, CREAM), 0);
    EXPECT_GT(std::ranges::count(captioned, CREAM), 50) << "the caption is drawn in cream on the green face";
}

TEST_F(ButtonLook, ShowsItsPressedFaceOnlyWhileAFingerIsOnIt)
{
    // The rows above the caption, where the raised face has its light edge and the sunken one lets the screen through.
    Put("Build");
    const std::vector<Pixel> resting = Rows(0, 5);
    engine::Input::FeedPress(0, MIDDLE);
    const std::vector<Pixel> pressed = Rows(0, 5);
    engine::Input::FeedRelease(0);
    Rows(0, 5);
    const std::vector<Pixel> released = Rows(0, 5);
    EXPECT_TRUE(pressed != resting) << "the face sinks under the finger";
    EXPECT_TRUE(released == resting) << "and rises again when it lifts";
}

} // namespace
} // namespace corvane::test
