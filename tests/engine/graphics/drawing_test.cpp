#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ranges>

namespace corvane::test {
namespace {

using namespace engine;

constexpr Colour BACKGROUND = Colour::Hex(0x2040A0);

struct Drawing : testing::Test {
    Drawing()
    {
        camera.background = BACKGROUND;
        // Opaque scenery over the whole view, unlike the background, so that whatever it leaves would show.
        const Rect own = land.GetSprite().WorldBounds();
        land.scale = camera.View().Size() / own.Size() * 1.1f;
        land.position = camera.View().Centre() - own.Centre() * land.scale;
        land.isScenery = true;
        land.colour = Colour::Hex(0xC02010);
    }

    /// The colour of the pixel at `at` in the next picture.
    Colour AtOnce(Vec2 at)
    {
        const std::vector<Pixel> pixels = application.ReadScreen();
        const Pixel pixel = pixels.at(static_cast<std::size_t>(at.y) * 540 + static_cast<std::size_t>(at.x));
        return Colour::Hex(pixel & 0xFFFFFF);
    }
    /// The same once the picture is drawn twice, so that the scenery is kept.
    Colour At(Vec2 at)
    {
        application.ReadScreen();
        return AtOnce(at);
    }
    void RunFor(float seconds)
    {
        for (float run = 0; run < seconds; run += 1 / 60.0f) {
            application.Step(1 / 60.0f);
            application.ReadScreen();
        }
    }

    Application application{{.headless = true}};
    Node& scene = application.GetStage().Scene();
    Camera& camera = scene.Add<Camera>();
    SpriteRenderer& land = scene.Add<SpriteRenderer>(Sprite::Named("title/sky"));
    Canvas& canvas = scene.Add<Canvas>();
};

/// Stretches `picture` over `box`, in screen pixels.
void Place(SpriteRenderer& picture, const Camera& camera, const Rect& box)
{
    const Rect own = picture.GetSprite().WorldBounds();
    const Vec2 first = camera.ScreenToWorld(box.min);
    const Vec2 last = camera.ScreenToWorld(box.max);
    const Rect world{glm::min(first, last), glm::max(first, last)};
    picture.scale = world.Size() / own.Size();
    picture.position = world.Centre() - own.Centre() * picture.scale;
}

bool IsNear(Colour a, Colour b)
{
    constexpr float CLOSE = 2 / 255.0f;
    return std::abs(a.r - b.r) < CLOSE && std::abs(a.g - b.g) < CLOSE && std::abs(a.b - b.b) < CLOSE;
}

TEST_F(Drawing, WhatNothingCoversShowsTheBackgroundAndNothingOfTheFrameBefore)
{
    auto& bar = canvas.Put<Widget>("bar", Placement::Bottom(200));
    const Vec2 underBar{270, 950};
    EXPECT_FALSE(IsNear(At(underBar), BACKGROUND));
    ASSERT_TRUE(application.KeptScenery());

    // The world is then left undrawn under the bar, which draws nothing itself.
    bar.isOpaque = true;
    EXPECT_TRUE(IsNear(At(underBar), BACKGROUND));
    EXPECT_TRUE(application.KeptScenery());
    EXPECT_FALSE(IsNear(At({270, 480}), BACKGROUND));

    // Nor does anything stay of scenery that has gone, from the first frame without it.
    land.SetActive(false);
    EXPECT_TRUE(IsNear(AtOnce({270, 480}), BACKGROUND));
    EXPECT_TRUE(IsNear(AtOnce({270, 480}), BACKGROUND));
}

TEST_F(Drawing, ColourWithoutAPictureAddsToCoversOrBlendsWithWhatLiesBeneath)
{
    const Vec2 at{270, 480};
    const Colour beneath = At(at);
    const Colour paint = Colour::Hex(0x203040);
    const Colour added = beneath + paint;
    // A thick line across the middle.
    auto& line = scene.Add<LineRenderer>();
    line.points = {camera.ScreenToWorld({0, at.y}), camera.ScreenToWorld({540, at.y})};
    line.width = camera.View().Height() / 20;
    line.layer = land.layer + 1;
    const struct {
        const char* way;
        bool additive;
        float alpha;
        Colour seen;
    } cases[] = {
        {"adding its light", true, 1, {std::min(added.r, 1.0f), std::min(added.g, 1.0f), std::min(added.b, 1.0f)}},
        {"covering", false, 1, paint},
        {"half covering", false, 0.5f, Lerp(beneath, paint, 0.5f)},
    };
    for (const auto& [way, additive, alpha, seen] : cases) {
        line.additive = additive;
        line.colour = paint.WithAlpha(alpha);
        EXPECT_TRUE(IsNear(At(at), seen)) << way;
    }
    line.SetActive(false);
    // A sheet of colour among the widgets, three quarters seen through.
    canvas.Put<Image>("sheet", Placement::Fill(), Colour::Hex(0xF0E0D0).WithAlpha(0.25f));
    EXPECT_TRUE(IsNear(At(at), Lerp(beneath, Colour::Hex(0xF0E0D0), 0.25f)));
}

TEST_F(Drawing, ALineIsShadedAlongItsLengthByItsGradientEvenBetweenTwoPoints)
{
    const float y = 480;
    const Colour beneath = At({405, y});
    const Colour paint = Colour::Hex(0x203040);
    auto& line = scene.Add<LineRenderer>();
    line.points = {camera.ScreenToWorld({0, y}), camera.ScreenToWorld({540, y})};
    line.width = camera.View().Height() / 20;
    line.layer = land.layer + 1;
    // Solid up to the middle, and fading out from there to the end.
    line.gradient.keys = {{0.5f, paint}, {1, paint.WithAlpha(0)}};
    EXPECT_TRUE(IsNear(At({135, y}), paint));
    EXPECT_TRUE(IsNear(At({270, y}), paint));
    EXPECT_TRUE(IsNear(At({405, y}), Lerp(beneath, paint, 0.5f)));
}

TEST_F(Drawing, ALineOfManyPointsIsDrawnOutToWhereItTurnsBack)
{
    const float y = 480;
    const Colour beneath = At({400, y});
    const Colour paint = Colour::Hex(0x203040);
    auto& line = scene.Add<LineRenderer>();
    // Out along a straight run of points and back over it: only the corner where it turns holds its far end.
    for (const float x : {20, 120, 220, 320, 420, 320, 220})
        line.points.push_back(camera.ScreenToWorld({x, y}));
    line.width = camera.View().Height() / 40;
    line.layer = land.layer + 1;
    line.colour = paint;
    EXPECT_TRUE(IsNear(At({400, y}), paint));
    line.points.resize(5);
    line.points.back() = camera.ScreenToWorld({380, y});
    EXPECT_TRUE(IsNear(At({400, y}), beneath));
}

TEST_F(Drawing, AFrameOfManyShapesIsDrawnWholeAndInItsOrder)
{
    // Blocks in rows, and over every third a block of another colour half seen through, drawn after them all: thousands
    // of triangles of one picture and one blend, far more than the driver is handed at once.
    constexpr int COLUMNS = 20;
    constexpr int ROWS = 30;
    constexpr Colour OVER = Colour::Hex(0x4060F0);
    const Vec2 cell{540.0f / COLUMNS, 960.0f / ROWS};
    const auto block = [&](int column, int row, Colour colour, int layer) {
        auto& line = scene.Add<LineRenderer>();
        const float y = (static_cast<float>(row) + 0.5f) * cell.y;
        line.points = {camera.ScreenToWorld({static_cast<float>(column) * cell.x + 2, y}),
                       camera.ScreenToWorld({static_cast<float>(column + 1) * cell.x - 2, y})};
        line.width = camera.View().Height() * (cell.y - 4) / 960;
        line.colour = colour;
        line.layer = layer;
    };
    const auto isOver = [](int column, int row) { return (column + row * COLUMNS) % 3 == 0; };
    const auto beneath = [](int column, int row) {
        return (column + row) % 2 == 0 ? Colour::Hex(0x30C050) : Colour::Hex(0xE0B020);
    };
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column)
            block(column, row, beneath(column, row), land.layer + 1);
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column)
            if (isOver(column, row))
                block(column, row, OVER.WithAlpha(0.5f), land.layer + 2);

    // Drawn twice, so that the scenery is kept.
    application.ReadScreen();
    const std::vector<Pixel> pixels = application.ReadScreen();
    int wrong = 0;
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            const glm::ivec2 centre((Vec2(column, row) + 0.5f) * cell);
            const Colour seen = Colour::Hex(pixels.at(static_cast<std::size_t>(centre.y * 540 + centre.x)) & 0xFFFFFF);
            const Colour below = beneath(column, row);
            wrong += IsNear(seen, isOver(column, row) ? Lerp(below, OVER, 0.5f) : below) ? 0 : 1;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Drawing, TheWidgetsShowHowTheyAreNowOnEveryFrame)
{
    // From the second of the frames in a row on which they look the same they are laid from a picture. Two sheets half
    // seen through, one over the other, the edge of the first through the middles of a row of pixels, and a picture.
    auto& sheet = canvas.Put<Image>("sheet", Placement::Bottom(201), Colour::Hex(0xF0E0D0).WithAlpha(0.5f));
    canvas.Put<Image>("over", Placement::Bottom(100), Colour::Hex(0x602010).WithAlpha(0.5f));
    auto& emblem = canvas.Put<Image>("emblem", Placement::At(Anchor::CENTRE, {200, 200}), Sprite::Named("title/sky"));
    const std::vector<Vec2> points = {{270, 940}, {270, 859}, {270, 860}, {270, 60}, {270, 480}, {300, 470}};
    const auto colours = [&] {
        const std::vector<Pixel> pixels = application.ReadScreen();
        std::vector<Colour> seen;
        for (const Vec2 at : points)
            seen.push_back(Colour::Hex(pixels.at(static_cast<std::size_t>(at.y * 540 + at.x)) & 0xFFFFFF));
        return seen;
    };
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"none", [] {}},
        {"a colour", [&] { sheet.colour = Colour::Hex(0x3070F0).WithAlpha(0.5f); }},
        {"a place", [&] { sheet.placement = Placement::Top(201); }},
        {"a picture", [&] { emblem.sprite = Sprite::Named("ui/loading_emblem"); }},
    };
    for (const auto& [change, make] : cases) {
        make();
        application.SetDrawsPlainly(true);
        const std::vector<Colour> afresh = colours();
        application.SetDrawsPlainly(false);
        for (int frame = 0; frame < 3; ++frame) {
            const std::vector<Colour> seen = colours();
            EXPECT_EQ(application.KeptWidgets(), frame > 0) << "after " << change << ", frame " << frame;
            for (std::size_t point = 0; point < points.size(); ++point)
                EXPECT_TRUE(IsNear(seen[point], afresh[point])) << "after " << change << ", frame " << frame << ", at "
                                                                << points[point].x << ", " << points[point].y;
        }
    }
}

TEST_F(Drawing, AnEmitterIsDrawnUntilItsLastParticleHasDied)
{
    land.SetActive(false);
    static const ParticleStyle LARGE{.sprites = {Sprite::Named("title/sky")}, .lifetime = {1, 1}};
    auto& emitter = scene.Add<ParticleEmitter>(LARGE);
    const auto shown = [&] {
        application.ReadScreen();
        return std::ranges::count_if(application.ReadScreen(),
                                     [](Pixel pixel) { return !IsNear(Colour::Hex(pixel & 0xFFFFFF), BACKGROUND); });
    };
    EXPECT_EQ(shown(), 0);

    emitter.Burst(1);
    EXPECT_GT(shown(), 1000);
    // With no stream and the burst long drawn, the one particle still falls.
    RunFor(0.8f);
    EXPECT_GT(shown(), 1000);
    RunFor(0.3f);
    EXPECT_EQ(shown(), 0);

    // A stream that starts after a quiet spell starts from nothing, as if it had been drawn all along.
    RunFor(2);
    emitter.rate = 60;
    RunFor(0.1f);
    EXPECT_LE(emitter.Simulate().size(), 8u);
}

TEST_F(Drawing, APanShowsTheSceneryThatItBringsIntoViewWhereItWouldBeDrawnAfresh)
{
    // A patch of another colour just beyond the right of the view.
    SpriteRenderer& patch = scene.Add<SpriteRenderer>(Sprite::Named("title/sky"));
    const Rect own = patch.GetSprite().WorldBounds();
    const Vec2 size = camera.View().Size() * 0.1f;
    patch.scale = size / own.Size();
    patch.position = Vec2(camera.View().max.x + size.x, camera.View().Centre().y) - own.Centre() * patch.scale;
    patch.layer = land.layer + 1;
    patch.isScenery = true;
    patch.colour = Colour::Hex(0x10C020);
    At({270, 480});
    // The camera moves a little each frame, until the whole patch is in view.
    std::vector<Pixel> panned;
    for (int frame = 0; frame < 5; ++frame) {
        camera.position.x += size.x * 0.45f;
        panned = application.ReadScreen();
    }
    EXPECT_TRUE(application.KeptScenery());
    application.SetDrawsPlainly(true);
    const std::vector<Pixel> afresh = application.ReadScreen();
    const Vec2 centre = camera.WorldToScreen(patch.position + own.Centre() * patch.scale);
    const auto index = static_cast<std::size_t>(centre.y) * 540 + static_cast<std::size_t>(centre.x);
    EXPECT_TRUE(IsNear(Colour::Hex(panned.at(index) & 0xFFFFFF), Colour::Hex(afresh.at(index) & 0xFFFFFF)));
}

/// Something that moves, with a see-through post of the scenery in front of part of it, and a stone of the scenery on
/// its own layer before its feet, on the land and on a mat whose edge lies beside it; far from it a bush, which nothing
/// passes behind. Wherever the post were drawn again beyond what passes behind it, it would show twice as strongly
/// there, and wherever what lies beneath were laid beyond it, the bush would be gone.
struct PassingBehind : Drawing {
    PassingBehind()
    {
        Place(mat, camera, {{262, 300}, {400, 500}});
        mat.layer = land.layer + 1;
        mat.isScenery = true;
        mat.colour = Colour::Hex(0xF0F0F0);
        Place(walker, camera, {{200, 380}, {260, 440}});
        walker.layer = land.layer + 2;
        walker.colour = Colour::Hex(0x1030D0);
        Place(post, camera, {{240, 400}, {300, 420}});
        post.layer = land.layer + 3;
        post.isScenery = true;
        post.colour = Colour::Hex(0x10C020).WithAlpha(0.5f);
        Place(stone, camera, {{205, 430}, {235, 470}});
        stone.layer = walker.layer;
        stone.sortOffset = -1;
        stone.isScenery = true;
        stone.colour = Colour::Hex(0xE0D020);
        // Askew, so that it is cut as any shape is, not as a box square to the screen.
        stone.rotation = 10;
        Place(bush, camera, {{60, 120}, {120, 160}});
        bush.layer = post.layer;
        bush.isScenery = true;
        bush.colour = Colour::Hex(0x105010);
    }

    /// How many pixels of the next picture differ from one drawn afresh by more than `tolerance` in 255: by default
    /// what the playtests allow where the scenery is drawn again.
    std::size_t Differing(int tolerance = 12)
    {
        const std::vector<Pixel> kept = application.ReadScreen();
        EXPECT_TRUE(application.KeptScenery());
        application.SetDrawsPlainly(true);
        const std::vector<Pixel> afresh = application.ReadScreen();
        application.SetDrawsPlainly(false);
        return static_cast<std::size_t>(
            std::ranges::count_if(std::views::iota(std::size_t{0}, kept.size()), [&](std::size_t i) {
                return std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
                    const auto part = [&](Pixel pixel) { return static_cast<int>(pixel >> shift & 0xFF); };
                    return std::abs(part(kept[i]) - part(afresh[i])) > tolerance;
                });
            }));
    }

    ~PassingBehind() override { Screen::SetQualityLevel(1); }

    SpriteRenderer& mat = scene.Add<SpriteRenderer>(Sprite::Named("title/sky"));
    SpriteRenderer& walker = scene.Add<SpriteRenderer>(Sprite::Named("title/sky"));
    SpriteRenderer& post = scene.Add<SpriteRenderer>(Sprite::Named("title/sky"));
    SpriteRenderer& stone = scene.Add<SpriteRenderer>(Sprite::Named("title/sky"));
    SpriteRenderer& bush = scene.Add<SpriteRenderer>(Sprite::Named("title/sky"));
};

TEST_F(PassingBehind, WhatLiesBeneathIsShownAsItIsNow)
{
    application.ReadScreen();
    EXPECT_EQ(Differing(), 0u);

    // The land beside them, in the cells drawn again, takes its new colour with the rest of it.
    land.colour = Colour::Hex(0x2060C0);
    application.ReadScreen();
    EXPECT_EQ(Differing(), 0u);
    walker.position.x += 0.01f;
    application.ReadScreen();
    EXPECT_EQ(Differing(), 0u);
}

TEST_F(PassingBehind, TheNightAndALampFallOnItAsOnAFrameDrawnAfresh)
{
    camera.ambient = Colour::Hex(0x404870);
    camera.vignette = Colour::Hex(0x8080A0);
    // Away from the lamp the night is laid on its own, and beside it the light map as a whole, at either size of the
    // light map: the two ways differ by no more than the rounding of the light map's pixels.
    Light& lamp = scene.Add<Light>(Colour::Hex(0xFFC060), camera.View().Width() / 8);
    // Its windows glow on the light map, far from the lamp.
    camera.glow = 1;
    auto& house = scene.Add<SpriteRenderer>(Sprite::Named("buildings/house_1"), mat.layer);
    house.isScenery = true;
    Place(house, camera, {{380, 700}, {500, 820}});
    for (const int quality : {1, 0}) {
        Screen::SetQualityLevel(quality);
        for (const Vec2 at : {Vec2(150, 300), Vec2(300, 420)}) {
            lamp.position = camera.ScreenToWorld(at);
            application.ReadScreen();
            EXPECT_EQ(Differing(1), 0u) << "quality " << quality << ", the lamp at " << at.x;
        }
    }

    // Where no light falls and nothing lit moves, the night is laid with the kept scenery: it follows the night as it
    // darkens, and what is born there is shaded with the rest, from the frame on which it first shows.
    camera.ambient = Colour::Hex(0x303860);
    application.ReadScreen();
    EXPECT_EQ(Differing(1), 0u) << "a darker night";
    static const ParticleStyle SPARK{.sprites = {Sprite::Named("title/sky")}, .lifetime = {1, 1}};
    auto& emitter = scene.Add<ParticleEmitter>(SPARK, bush.layer);
    emitter.position = camera.ScreenToWorld({90, 800});
    emitter.scale = Vec2(0.1f);
    application.ReadScreen();
    EXPECT_EQ(Differing(1), 0u) << "nothing born yet";
    emitter.Burst(1);
    EXPECT_EQ(Differing(1), 0u) << "a spark in the dark";
    EXPECT_EQ(Differing(1), 0u) << "the spark after it was born";
}

TEST_F(PassingBehind, WhatLiesBeneathIsShownWhereItWouldBeDrawnAfreshWhileTheCameraPans)
{
    // By whole pixels, so that the panorama lies exactly where the scenery would be drawn.
    const float pixel = 1 / camera.WorldTransformToScreen().Magnification();
    const auto pan = [&](int frames) {
        std::size_t most = 0;
        for (int frame = 0; frame < frames; ++frame) {
            camera.position.x += 3 * pixel;
            // The first frames of a pan are drawn afresh, until the panorama is made.
            if (frame >= 2)
                most = std::max(most, Differing());
            else
                application.ReadScreen();
        }
        return most;
    };
    application.ReadScreen();
    EXPECT_EQ(pan(5), 0u);
    land.colour = Colour::Hex(0x2060C0);
    EXPECT_EQ(pan(5), 0u);
}

} // namespace
} // namespace corvane::test
