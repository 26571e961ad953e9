/*
 * Draws progress bars, popups, noise rings and a fire, and checks what stands in the scene as time
 * passes. Most of them are made by an EffectsAndPopupsManager, and the tests look them up
 * afterwards with All, in the order in which the scene holds them. An end is followed through a
 * Ref, which turns false when its node is gone. Where a bar or ring needs a style or callback of
 * the test's own, it is added to the scene directly. The last test steps and draws a whole
 * headless application to count its batches.
 */
#include "core/goods/resource_struct.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_renderer.h"
#include "engine/platform/application.h"
#include "feedback/effects/bars/build_progress_bar.h"
#include "feedback/effects/bars/job_progress_slider.h"
#include "feedback/effects/bars/progress_slider.h"
#include "feedback/effects/effects_data.h"
#include "feedback/effects/noise_radius.h"
#include "feedback/effects/popups/resource_popup.h"
#include "support/stage_test.h"

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect GAME_VIEW{{-3, -5}, {3, 5}};

struct Effects : StageTest {
    // These are plain pointers, which do not notice when a node is removed. Keep one over frames
    // only if the node is sure to live that long, and use a Ref otherwise.
    template <class T>
    std::vector<T*> All()
    {
        std::vector<T*> found;
        Scene().ForEach<T>([&](T& node) { found.push_back(&node); });
        return found;
    }

    // In whole hundredths, as bars in a stack stand 0.01 apart: a height of 1.01 reads as 101.
    std::vector<float> JobBarHeights()
    {
        std::vector<float> heights;
        for (const JobProgressSlider* bar : All<JobProgressSlider>())
            heights.push_back(std::round(bar->position.y * 100));
        return heights;
    }

    EffectsAndPopupsManager& effects = Scene().Add<EffectsAndPopupsManager>(GAME_VIEW);
};

TEST_F(Effects, NothingIsDrawnForNothing)
{
    effects.DrawJobProgressBar({}, 0, 1);
    effects.DrawBuildProgressBar({}, 0, 1);
    effects.DrawValuePopup({}, 0);
    effects.DrawCriticalValuePopup({}, 0);
    // Only whole units count, so 0.9 of meat is nothing to show.
    effects.DrawResourcePopups({}, {.meat = 0.9f});
    effects.DrawNoiseEffect({}, 1, EffectsAndPopupsManager::NoiseType::GUARD);
    EXPECT_EQ(effects.DrawTextPopup({}, ""), nullptr);
    EXPECT_THAT(effects.Children(), IsEmpty());
}

TEST_F(Effects, ABarFillsInStepsFromWhereItIsTakenUpAndGoesOnTime)
{
    struct Case {
        int milliseconds, divisions, elapsed;
        float atFirst, afterOneSecond, secondsLeft;
    };
    // The second case starts at its exact share, 3 of 10 seconds, and reaches the step of two
    // fifths at 4. Zero divisions are allowed. A bar taken up past its end, at 1100 of 1000
    // milliseconds, stands full for another 0.9 seconds before it fades.
    for (const Case& c : {Case{5000, 5, 0, 0, 0.2f, 5},
                          {10000, 5, 3000, 0.3f, 0.4f, 7},
                          {800, 0, 0, 0, 1, 0.8f},
                          {1000, 0, 1100, 1, 1, 0.9f},
                          {90000, 90, 0, 0, 1 / 90.0f, 90}}) {
        SCOPED_TRACE(c.milliseconds);
        effects.DrawBuildProgressBar({}, c.milliseconds, c.divisions, c.elapsed);
        const double start = Time::Now();
        const Ref<BuildProgressBar> bar = All<BuildProgressBar>().at(0);
        EXPECT_FLOAT_EQ(bar->slider.Share(), c.atFirst);
        RunFor(1);
        EXPECT_NEAR(bar->slider.Share(), c.afterOneSecond, 0.005f);

        // At 4.7 the longest bar's remaining 89 seconds pass in about 19 real ones, inside the
        // limit of 30. Time::Now counts game time, so the sum below holds at either scale.
        Time::SetScale(c.secondsLeft > 10 ? 4.7f : 1);
        ASSERT_TRUE(RunUntil([&] { return !bar; }, 30));
        EXPECT_NEAR(Time::Now() - start, c.secondsLeft + EffectsData::Get().buildBar.fadeOutCurve.Duration(), 0.2);
    }
}

TEST_F(Effects, JobBarsStackAndAKilledJobFreesItsPlace)
{
    bool killed = false;
    const JobKilledCheck ongoing = [] { return false; };
    for (const JobKilledCheck& linked : {ongoing, JobKilledCheck([&killed] { return killed; }), JobKilledCheck()})
        effects.DrawJobProgressBar({1, 1}, 60000, 60, linked);
    EXPECT_THAT(JobBarHeights(), ElementsAre(100, 101, 102));

    RunFor(1.5f);
    const SpriteSlider& slider = All<JobProgressSlider>()[1]->slider;
    killed = true;
    RunFrames(1);
    // Read once the bar has noticed the kill: from here the share stands still and only the
    // opacity goes on falling.
    const float shareWhenKilled = slider.Share();
    RunFrames(6);
    EXPECT_EQ(slider.Share(), shareWhenKilled);
    EXPECT_LT(slider.GetOpacity(), 1);

    RunFor(1);
    // The killed bar has faded and gone, so the new one takes its height of 101 instead of going
    // on top at 103. It is listed last because it was added last.
    effects.DrawJobProgressBar({1, 1}, 1000, 1);
    EXPECT_THAT(JobBarHeights(), ElementsAre(100, 102, 101));
}

TEST_F(Effects, ABarFadesInUpToTheFrameBeforeItsCurveEndsAndOutFromTheCurvesStart)
{
    ProgressBar::Style style = EffectsData::Get().jobBar;
    // Straight, and ending between two frames, so that the opacity of the last frame before the end shows.
    style.fadeInCurve = Curve::Through({{0, 0}, {0.26f, 1}});
    auto& shown = Scene().Add<JobProgressSlider>(style);
    shown.InitialiseSlider(60000, 1, 0, {}, {});
    bool killed = false;
    auto& hurried = Scene().Add<JobProgressSlider>(style);
    hurried.InitialiseSlider(60000, 1, 0, {}, [&killed] { return killed; });

    RunFor(0.05f);
    ASSERT_LT(hurried.slider.GetOpacity(), 0.5f);
    // Killed about a fifth of the way up, at 0.05 of 0.26 seconds, the bar takes the fade-out
    // curve's first value on the next frame and does not fade on from where it was.
    killed = true;
    RunFrames(1);
    EXPECT_EQ(hurried.slider.GetOpacity(), style.fadeOutCurve.Evaluate(0));
    RunFor(1);
    // The last frame before the curve's end falls at 0.25 seconds. The opacity stays at what it
    // was then, about 0.96, and is not set to the final 1.
    EXPECT_NEAR(shown.slider.GetOpacity(), 0.25f / 0.26f, 0.001f);
}

TEST_F(Effects, JobBarsFromOutsideTheViewStandWhollyInsideIt)
{
    Scene().Add<engine::Camera>().size = 5;
    effects.DrawJobProgressBar({-9, -9}, 1000, 1);
    effects.DrawJobProgressBar({-7, -8}, 1000, 1);
    effects.DrawJobProgressBar({9, 9}, 1000, 1);
    RunFrames(1);
    const auto bars = All<JobProgressSlider>();
    // Both were asked for beyond the lower left corner, so both are brought to the same spot and
    // stack there like any two bars drawn in one place.
    EXPECT_EQ(bars[1]->position, bars[0]->position + Vec2(0, 0.01f));
    for (const JobProgressSlider* bar : bars)
        for (const float side : {-0.499f, 0.499f})
            EXPECT_TRUE(GAME_VIEW.Contains(bar->slider.ToWorld(SpriteSlider::TrackSize() * side)));
}

TEST_F(Effects, AProgressSliderIsFullThroughoutItsLastStepAndReportsItsEnd)
{
    int ends = 0;
    auto& bar = Scene().Add<ProgressSlider>(EffectsData::Get().jobBar);
    bar.InitialiseSlider(6000, 3, [&](const ProgressSlider&) { ++ends; }, {});
    // Steps of 2 seconds are read at 1.9, 3.8 and 5.7. Three divisions move the share in halves,
    // 0, 0.5 and 1, so that the last step is full. The build bar differs: after the first of five
    // steps it shows a fifth.
    for (const float share : {0.0f, 0.5f, 1.0f}) {
        RunFor(1.9f);
        EXPECT_EQ(bar.slider.Share(), share);
    }
    RunFor(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(Effects, PopupsShowSignedWholeAmountsInOrderAndRemoveThemselves)
{
    effects.DrawValuePopup({}, -10);
    // Amounts are cut to whole ones, 2.7 to +2. Designated initialisers have to follow the
    // struct's own order, so -3 coming before +1 below shows that the popups keep a different one.
    effects.DrawResourcePopups({}, {.meat = 2.7f, .wood = 5, .bullet1 = 1, .metalSheets = -3});
    effects.DrawTextPopup({}, "Missed", {.allCaps = true});
    std::vector<std::string> texts;
    for (const FloatingPopup* popup : All<FloatingPopup>())
        texts.push_back(popup->GetText());
    EXPECT_THAT(texts, ElementsAre("-10", "+2", "+5", "-3", "+1", "MISSED"));
    EXPECT_EQ(All<ResourcePopup>()[2]->GetIcon().Name(), "icons/resource_metal_sheets");
    // A bundle's popups stand one over the other, a line apart, or their numbers would run together.
    const auto bundle = All<ResourcePopup>();
    const float line = bundle[1]->position.y - bundle[0]->position.y;
    EXPECT_GT(line, 0);
    for (std::size_t i = 1; i < bundle.size(); ++i) {
        EXPECT_EQ(bundle[i]->position.x, bundle[0]->position.x);
        EXPECT_NEAR(bundle[i]->position.y - bundle[i - 1]->position.y, line, 1e-5f);
    }

    RunFor(3);
    EXPECT_THAT(effects.Children(), IsEmpty());
}

TEST_F(Effects, AResourceIconTakesTheTintAndTheFadeOfItsNumber)
{
    effects.DrawResourcePopups({}, {.wood = 5, .scrap = -3});
    RunFor(0.05f);
    const FloatingPopup::Style& style = EffectsData::Get().resourcePopup;
    // Without these checks the comparison could pass for nothing: equal tints, or a number wholly
    // faded or wholly opaque, would hide an icon that ignores them.
    ASSERT_NE(style.colour, style.lossColour);
    for (ResourcePopup* popup : All<ResourcePopup>()) {
        SCOPED_TRACE(popup->GetText());
        Colour number;
        popup->ForEach<engine::TextRenderer>([&](const engine::TextRenderer& label) { number = label.colour; });
        ASSERT_GT(number.a, 0);
        ASSERT_LT(number.a, 1);
        const Colour tint = popup->GetText().starts_with('-') ? style.lossColour : style.colour;
        popup->ForEach<engine::SpriteRenderer>(
            [&](const engine::SpriteRenderer& icon) { EXPECT_EQ(icon.colour, tint.WithAlpha(tint.a * number.a)); });
    }
}

TEST_F(Effects, AMessageIsSetInTheRegularFaceInCapitalsOrNot)
{
    for (const bool allCaps : {false, true}) {
        const TextPopup& popup = *effects.DrawTextPopup({}, "Missed", {.allCaps = allCaps});
        EXPECT_EQ(popup.GetText(), allCaps ? "MISSED" : "Missed");
        EXPECT_EQ(popup.GetTextStyle().typeface, engine::Typeface::Body) << allCaps;
    }
}

TEST_F(Effects, ATextTravelsWithItsParentAndOnlyReportsAnEndItReaches)
{
    int ends = 0;
    Node& survivor = Scene().Add<Node>();
    Node& doomed = Scene().Add<Node>();
    const Ref<TextPopup> popup =
        effects.DrawTextPopup({1, 1}, "a", {.executeOnFinish = [&] { ++ends; }, .parentObject = &survivor});
    // Adding 10 tells this text from the other. It goes down with its parent and must report
    // nothing, so the sum ends at 1.
    effects.DrawTextPopup({}, "b", {.executeOnFinish = [&] { ends += 10; }, .parentObject = &doomed});
    survivor.position.x += 2;
    doomed.Destroy();
    EXPECT_EQ(popup->WorldPosition(), Vec2(3, 1));

    RunFor(3);
    EXPECT_FALSE(popup);
    EXPECT_EQ(ends, 1);
}

TEST_F(Effects, ANoiseRingGoesTwiceRoundAndFadesInAndOutAlongItsLine)
{
    const NoiseStyle style{.circlesPerAlert = 2,
                           .circleInterval = 0.1f,
                           .radiusTimeCurve = Curve::Linear(0, 0.5f, 1, 1),
                           .opacityTimeCurve = Curve::Linear(0, 0.8f, 1, 0.8f),
                           .noiseAmount = 0.01f};
    const auto ringsOf = [](NoiseRadius& noise) {
        std::vector<engine::LineRenderer*> rings;
        noise.ForEach<engine::LineRenderer>([&](engine::LineRenderer& ring) { rings.push_back(&ring); });
        return rings;
    };
    for (const auto& [radius, points] : {std::pair(0.15f, 58), std::pair(1.0f, 101)}) {
        SCOPED_TRACE(radius);
        auto& noise = Scene().Add<NoiseRadius>(style);
        noise.Initialise(false, radius);
        RunFrames(1);
        const engine::LineRenderer& first = *ringsOf(noise).at(0);
        ASSERT_EQ(first.points.size(), points);
        float turned = 0;
        for (std::size_t i = 0; i + 1 < first.points.size(); ++i) {
            const Vec2 from = first.points[i];
            const Vec2 to = first.points[i + 1];
            EXPECT_NEAR(glm::length(to), glm::length(from), 1e-5f);
            // The signed angle from one point to the next, out of their cross and dot products.
            // Two full rounds add up to 4 pi either way, and a step backwards would take from the
            // sum.
            turned += std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
        }
        EXPECT_NEAR(std::abs(turned), 4 * std::numbers::pi_v<float>, 1e-3f);
        // The opacity climbs evenly to the style's 0.8 at the middle of the line, so it is 0.4 at
        // a quarter, and is back at 0 at the end.
        for (const auto& [along, opacity] : {std::pair(0.0f, 0.0f), {0.25f, 0.4f}, {0.5f, 0.8f}, {1.0f, 0.0f}})
            EXPECT_NEAR(first.gradient.Evaluate(along).a, opacity, 1e-5f) << along;

        // The second is fainter, and trembles anew on every frame.
        ASSERT_TRUE(RunUntil([&] { return ringsOf(noise).size() == 2; }, 1));
        const engine::LineRenderer& second = *ringsOf(noise)[1];
        EXPECT_NEAR(second.gradient.Evaluate(0.5f).a, 0.4f, 1e-5f);
        // The ring also changes its size over time, so the mean radius of the moment is taken off,
        // which leaves each point's own offset.
        const auto trembles = [&] {
            float mean = 0;
            for (const Vec2 point : second.points)
                mean += glm::length(point) / static_cast<float>(second.points.size());
            std::vector<float> offsets;
            for (const Vec2 point : second.points)
                offsets.push_back(glm::length(point) - mean);
            return offsets;
        };
        const std::vector<float> before = trembles();
        RunFrames(1);
        const std::vector<float> after = trembles();
        float moved = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_LE(std::abs(after[i]), style.noiseAmount * 1.5f);
            moved = std::max(moved, std::abs(after[i] - before[i]));
        }
        // A ring that stood still would pass the bound above, so some point also has to move by at
        // least a quarter of the noise.
        EXPECT_GT(moved, style.noiseAmount / 4);
        RunFor(1.2f);
    }
}

TEST_F(Effects, AFireIsTakenUpPartWayAndEndsWithItsBuilding)
{
    // The 30 is the time left, not the time gone: the fire still burns after 29.9 seconds and is
    // out by 30.1. Being 0.6 done fits a whole of 75 seconds with 45 behind it.
    effects.CreateFireEffect({}, 30);
    const Ref<FireEffect> fire = All<FireEffect>().at(0);
    EXPECT_FLOAT_EQ(fire->Progress(), 0.6f);
    RunFor(29.9f);
    EXPECT_TRUE(fire);
    RunFor(0.2f);
    EXPECT_FALSE(fire);
}

TEST(EffectsDrawn, HundredsOfPopupsAndBarsTakeAHandfulOfBatches)
{
    engine::Application application({.headless = true});
    application.GetStage().Scene().Add<engine::Camera>().size = 2;
    auto& effects = application.GetStage().Scene().Add<EffectsAndPopupsManager>(GAME_VIEW);
    // Counting starts at 1 because a value of 0 draws nothing. Four things each time make 500 in
    // all.
    for (int i = 1; i <= 125; ++i) {
        const auto somewhere = [] { return CosmeticRandom().PointIn({{-1, -1.5f}, {1, 1.5f}}); };
        effects.DrawValuePopup(somewhere(), -i);
        effects.DrawResourcePopup(somewhere(), i, CosmeticRandom().Pick(ALL_RESOURCES));
        effects.DrawJobProgressBar(somewhere(), 3000, 3);
        effects.DrawBuildProgressBar(somewhere(), 3000, 3);
    }
    for (int frame = 0; frame < 20; ++frame)
        application.Step(FRAME);
    application.Draw();
    // More than none, or a frame in which nothing was drawn would pass as well.
    EXPECT_THAT(application.BatchCount(), testing::AllOf(testing::Gt(0), testing::Le(6)));
}

} // namespace
} // namespace corvane::test
