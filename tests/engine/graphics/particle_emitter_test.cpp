/*
 * Checks how many particles an emitter shows and where, calling Simulate after stretches of stage
 * time to get those alive. The expected numbers rest on the style: a lifetime of exactly 2 seconds
 * and a steady fall of 1 per second.
 */
#include "engine/graphics/particle_emitter.h"
#include "engine/platform/screen.h"
#include "support/stage_test.h"

namespace corvane::test {
namespace {

struct Particles : StageTest {
    // The quality level is static and would otherwise carry over into later tests.
    ~Particles() override { engine::Screen::SetQualityLevel(1); }

    engine::ParticleStyle falling{
        .sprites = {Sprite::Named("effects/spark")}, .lifetime = {2, 2}, .velocityY = {-1, -1}};
    engine::ParticleEmitter& emitter = Scene().Add<engine::ParticleEmitter>(falling);
};

TEST_F(Particles, AStreamIsAsDenseWhetherOrNotItWasWatched)
{
    emitter.rate = 50;
    for (const int framesBetweenLooks : {1, 7, 600}) {
        for (int frames = 0; frames < 200; frames += framesBetweenLooks) {
            RunFrames(framesBetweenLooks);
            emitter.Simulate();
        }
        // 50 a second for a life of 2 seconds makes 100, and the middle one is 1 second old, so it
        // has fallen to -1.
        const auto looks = emitter.Simulate();
        EXPECT_NEAR(looks.size(), 100, 1) << framesBetweenLooks;
        EXPECT_NEAR(looks[looks.size() / 2].position.y, -1, 0.05) << "they are spread over their whole fall";
    }

    engine::Screen::SetQualityLevel(0);
    RunFor(2);
    EXPECT_THAT(emitter.Simulate().size(), testing::AllOf(testing::Gt(10u), testing::Lt(60u)));

    emitter.rate = 0;
    RunFor(2.1f);
    EXPECT_TRUE(emitter.Simulate().empty());
}

TEST_F(Particles, ABurstStandsStillInAPauseAndDiesInGameTime)
{
    emitter.Burst(5);
    Time::SetScale(0);
    RunFor(3);
    EXPECT_EQ(emitter.Simulate().size(), 5u);
    Time::SetScale(5);
    // Half a second at scale 5 is 2.5 seconds of game time, longer than the lifetime of 2.
    RunFor(0.5f);
    EXPECT_TRUE(emitter.Simulate().empty());
}

} // namespace
} // namespace corvane::test
