#include "engine/audio/loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <numeric>
#include <utility>
#include <vector>

namespace corvane::engine {

namespace {

constexpr float SILENCE = -std::numeric_limits<float>::infinity();
constexpr double BLOCK_SECONDS = 0.4;
/// Blocks overlap by three quarters.
constexpr int STEPS_PER_BLOCK = 4;
constexpr double ABSOLUTE_GATE = -70;
constexpr double RELATIVE_GATE = -10;
/// The true peak is looked for at four times the rate.
constexpr int OVERSAMPLING = 4;
constexpr int TAPS_PER_PHASE = 16;

struct Biquad {
    std::array<double, 3> b;
    std::array<double, 2> a;
    double z1 = 0;
    double z2 = 0;

    double operator()(double x)
    {
        const double y = b[0] * x + z1;
        z1 = b[1] * x - a[0] * y + z2;
        z2 = b[2] * x - a[1] * y;
        return y;
    }
};

/// The ear's weighting: a shelf that lifts what is above about 1.5 kHz by 4 dB, and a cut below about 40 Hz.
std::array<Biquad, 2> Weighting(int rate)
{
    using std::numbers::pi;
    const double fs = rate;
    const double shelfGain = std::pow(10.0, 3.999843853973347 / 20);
    const double shelfQ = 0.7071752369554196;
    const double k1 = std::tan(pi * 1681.974450955533 / fs);
    const double vb = std::pow(shelfGain, 0.4996667741545416);
    const double a01 = 1 + k1 / shelfQ + k1 * k1;
    const Biquad shelf{{(shelfGain + vb * k1 / shelfQ + k1 * k1) / a01, 2 * (k1 * k1 - shelfGain) / a01,
                        (shelfGain - vb * k1 / shelfQ + k1 * k1) / a01},
                       {2 * (k1 * k1 - 1) / a01, (1 - k1 / shelfQ + k1 * k1) / a01}};
    const double cutQ = 0.5003270373238773;
    const double k2 = std::tan(pi * 38.13547087602444 / fs);
    const double a02 = 1 + k2 / cutQ + k2 * k2;
    const Biquad cut{{1, -2, 1}, {2 * (k2 * k2 - 1) / a02, (1 - k2 / cutQ + k2 * k2) / a02}};
    return {shelf, cut};
}

double ToLoudness(double meanSquare)
{
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : SILENCE;
}

/// A windowed sinc for each of the points between two samples.
std::array<std::array<float, TAPS_PER_PHASE>, OVERSAMPLING> Interpolators()
{
    using std::numbers::pi;
    std::array<std::array<float, TAPS_PER_PHASE>, OVERSAMPLING> phases{};
    constexpr int TAPS = TAPS_PER_PHASE * OVERSAMPLING;
    for (int tap = 0; tap < TAPS; ++tap) {
        const double x = (tap - (TAPS - 1) / 2.0) / OVERSAMPLING;
        const double sinc = x == 0 ? 1 : std::sin(pi * x) / (pi * x);
        const double window = 0.5 - 0.5 * std::cos(2 * pi * (tap + 0.5) / TAPS);
        phases[tap % OVERSAMPLING][tap / OVERSAMPLING] = static_cast<float>(sinc * window);
    }
    return phases;
}

} // namespace

float Loudness::TruePeak(std::span<const float> samples, int channels)
{
    static const auto phases = Interpolators();
    // No point between the samples rises above the loudest of those it is made from by more than this.
    static const float reach = [] {
        float most = 0;
        for (const auto& phase : phases)
            most = std::max(most, std::transform_reduce(phase.begin(), phase.end(), 0.0f, std::plus(),
                                                        [](float tap) { return std::abs(tap); }));
        return most;
    }();

    // The points are worked out a block at a time and tap by tap, so that the processor does many at once. Each channel
    // is laid out alone with silence on either side, enough for the filter and for the last block.
    constexpr std::size_t BLOCK = 64;
    constexpr std::size_t LANES = 8;
    const auto stride = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / stride;
    const std::size_t blocks = (frames + TAPS_PER_PHASE + BLOCK - 1) / BLOCK;
    std::vector<std::vector<float>> laidOut(stride, std::vector<float>(TAPS_PER_PHASE + blocks * BLOCK + BLOCK));
    for (std::size_t channel = 0; channel < stride; ++channel)
        for (std::size_t frame = 0; frame < frames; ++frame)
            laidOut[channel][TAPS_PER_PHASE + frame] = samples[frame * stride + channel];

    // The points of a block are made from the samples from a filter's length before its first to its last.
    struct Block {
        std::size_t channel;
        std::size_t first;
        float loudestSample;
    };
    std::vector<Block> all;
    all.reserve(stride * blocks);
    for (std::size_t channel = 0; channel < stride; ++channel)
        for (std::size_t first = 0; first < blocks * BLOCK; first += BLOCK) {
            const float* feeding = &laidOut[channel][first];
            std::array<float, LANES> lanes{};
            for (std::size_t sample = 0; sample < TAPS_PER_PHASE + BLOCK; sample += LANES)
                for (std::size_t lane = 0; lane < LANES; ++lane)
                    lanes[lane] = std::max(lanes[lane], std::abs(feeding[sample + lane]));
            all.push_back({channel, first, std::ranges::max(lanes)});
        }

    std::array<float, BLOCK> sums{};
    const auto peakOf = [&](const Block& block) {
        float peak = 0;
        for (const auto& phase : phases) {
            sums.fill(0);
            for (std::size_t tap = 0; tap < TAPS_PER_PHASE; ++tap) {
                const float* delayed = &laidOut[block.channel][TAPS_PER_PHASE + block.first - tap];
                for (std::size_t point = 0; point < BLOCK; ++point)
                    sums[point] += phase[tap] * delayed[point];
            }
            for (const float sum : sums)
                peak = std::max(peak, std::abs(sum));
        }
        return peak;
    };
    // The block with the loudest sample gives a peak to begin with. A block can only peak higher if `reach` times its
    // own loudest sample does, so most are passed over.
    float peak = peakOf(*std::ranges::max_element(all, {}, &Block::loudestSample));
    for (const Block& block : all)
        if (block.loudestSample * reach > peak)
            peak = std::max(peak, peakOf(block));
    return peak > 0 ? 20 * std::log10(peak) : SILENCE;
}

Loudness Loudness::Of(std::span<const float> samples, int rate)
{
    // The weighted energy of each step of 100 ms, both channels together.
    const auto stepFrames = static_cast<std::size_t>(std::lround(rate * BLOCK_SECONDS / STEPS_PER_BLOCK));
    std::array<std::array<Biquad, 2>, 2> filters = {Weighting(rate), Weighting(rate)};
    std::vector<double> steps;
    double energy = 0;
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
        for (std::size_t channel = 0; channel < 2; ++channel) {
            auto& [shelf, cut] = filters[channel];
            const double weighted = cut(shelf(samples[2 * frame + channel]));
            energy += weighted * weighted;
        }
        if ((frame + 1) % stepFrames == 0)
            steps.push_back(std::exchange(energy, 0));
    }

    Loudness loudness{SILENCE, SILENCE, TruePeak(samples, 2)};
    std::vector<double> blocks;
    for (std::size_t last = STEPS_PER_BLOCK - 1; last < steps.size(); ++last) {
        double sum = 0;
        for (std::size_t step = last + 1 - STEPS_PER_BLOCK; step <= last; ++step)
            sum += steps[step];
        blocks.push_back(sum / static_cast<double>(stepFrames * STEPS_PER_BLOCK));
        loudness.momentary = std::max(loudness.momentary, static_cast<float>(ToLoudness(blocks.back())));
    }

    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks)
            if (ToLoudness(block) > gate) {
                sum += block;
                ++count;
            }
        return count > 0 ? sum / count : 0.0;
    };
    const double ungated = gatedMean(ABSOLUTE_GATE);
    if (ungated > 0)
        loudness.integrated =
            static_cast<float>(ToLoudness(gatedMean(std::max(ABSOLUTE_GATE, ToLoudness(ungated) + RELATIVE_GATE))));
    return loudness;
}

} // namespace corvane::engine
