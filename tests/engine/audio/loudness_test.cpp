#include "engine/audio/loudness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace corvane::test {
namespace {

using engine::Loudness;

constexpr int RATE = 48000;

/// Appends so many seconds of a sine in both channels, its peak in dBFS, starting at `phase` radians.
void AddSine(std::vector<float>& samples, float seconds, float hertz, float peak, double phase = 0)
{
    const double amplitude = std::pow(10.0, peak / 20);
    const auto frames = static_cast<int>(seconds * RATE);
    for (int frame = 0; frame < frames; ++frame) {
        const auto value =
            static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * frame / RATE + phase));
        samples.insert(samples.end(), {value, value});
    }
}

TEST(Loudness, AToneInBothChannelsIsAsLoudAsItsPeak)
{
    std::vector<float> samples;
    AddSine(samples, 10, 1000, -23);
    const Loudness loudness = Loudness::Of(samples, RATE);
    EXPECT_NEAR(loudness.integrated, -23, 0.1f);
    EXPECT_NEAR(loudness.momentary, -23, 0.1f);
    EXPECT_NEAR(loudness.truePeak, -23, 0.1f);
}

TEST(Loudness, TheEarWeighsLowAndHighSounds)
{
    // What the weighting makes of a tone's level: a deep hum counts for little, a bright whistle for more.
    for (const auto& [hertz, lift] : {std::pair{25.0f, -11.1f}, {100.0f, -1.85f}, {1000.0f, 0.0f}, {5000.0f, 3.2f}}) {
        std::vector<float> samples;
        AddSine(samples, 3, hertz, -20);
        EXPECT_NEAR(Loudness::Of(samples, RATE).integrated, -20 + lift, 0.3f) << hertz << " Hz";
    }
}

TEST(Loudness, SilenceAndFarQuieterStretchesAreGatedOut)
{
    std::vector<float> samples;
    AddSine(samples, 5, 1000, -23);
    AddSine(samples, 5, 1000, -40);
    AddSine(samples, 5, 1000, -80);
    const Loudness loudness = Loudness::Of(samples, RATE);
    EXPECT_NEAR(loudness.integrated, -23, 0.2f);

    std::vector<float> nothing(2 * RATE, 0);
    EXPECT_EQ(Loudness::Of(nothing, RATE).integrated, -std::numeric_limits<float>::infinity());
}

TEST(Loudness, TheTruePeakLiesBetweenTheSamples)
{
    // A quarter of the rate, half way between its crests: every sample is 3 dB below the wave's peak.
    std::vector<float> samples;
    AddSine(samples, 1, RATE / 4.0f, 0, std::numbers::pi / 4);
    EXPECT_NEAR(20 * std::log10(std::abs(samples[0])), -3, 0.02f);
    EXPECT_NEAR(Loudness::Of(samples, RATE).truePeak, 0, 0.3f);

    // A click after it, louder than any of its samples and quieter than its peak, takes nothing from that.
    samples.resize(samples.size() + RATE, 0);
    samples.insert(samples.end(), {0.85f, 0.85f});
    EXPECT_NEAR(Loudness::Of(samples, RATE).truePeak, 0, 0.3f);
}

TEST(Loudness, TheLoudestMomentStandsOutOfItsSurroundings)
{
    std::vector<float> samples;
    AddSine(samples, 3, 1000, -50);
    AddSine(samples, 0.4f, 1000, -20);
    AddSine(samples, 3, 1000, -50);
    EXPECT_NEAR(Loudness::Of(samples, RATE).momentary, -20, 0.2f);
}

} // namespace
} // namespace corvane::test
