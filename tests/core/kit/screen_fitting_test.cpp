/*
 * Checks panel and offset layout on a screen of 1080 by 2400, taller than the default.
 */
#include "core/kit/canvas_position_offset.h"
#include "core/kit/safe_area_fitter.h"
#include "support/screen_test.h"

namespace corvane::test {
namespace {

class ATallScreen : public ScreenTest {
protected:
    ATallScreen() { engine::Screen::SetSize({1080, 2400}); }
    // The screen size is static and outlives the test, so it is put back for the tests that
    // follow.
    ~ATallScreen() override { engine::Screen::SetSize(engine::Screen::DEFAULT_SIZE); }
};

TEST_F(ATallScreen, KeepsPanelsClearOfItsNotch)
{
    const Rect panel = canvas.Add<SafeAreaFitter>(Rect{{0, 80}, {1080, 2280}}).Add<engine::Widget>().ScreenRect();
    EXPECT_FLOAT_EQ(panel.min.y, 80);
    EXPECT_FLOAT_EQ(panel.max.y, 2280);
    EXPECT_FLOAT_EQ(panel.Width(), 1080);
}

TEST_F(ATallScreen, StretchesAnOffsetOnceAndOnlyInHeight)
{
    auto& element = canvas.Add<CanvasPositionOffset>();
    element.position = {40, 100};
    // The height grows by 1.25, from 100 to 125. A second frame shows that the factor is not
    // applied again, which would give 156.25.
    RunFrames(2);
    EXPECT_EQ(element.position.x, 40);
    EXPECT_FLOAT_EQ(element.position.y, 125);
}

} // namespace
} // namespace corvane::test
