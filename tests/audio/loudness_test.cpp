// A clip brought to a loudness: it reaches the level, never passes its ceiling, and the gain
// that holds its peaks down moves smoothly, also across a loop's seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/loudness.h"

namespace audio {
namespace {

constexpr int RATE = 48000;

// A soft tone with a sharp strike every half second, the shape of a plucked arrangement whose
// peak alone would set its level far too low.
engine::audio::SampleBuffer Plucked(double seconds, std::size_t strikeAt = 1000) {
    engine::audio::SampleBuffer buffer;
    buffer.channels = 2;
    buffer.sampleRate = RATE;
    const auto frames = static_cast<std::size_t>(seconds * RATE);
    for (std::size_t f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / RATE;
        double s = 0.05 * std::sin(2 * std::numbers::pi * 220 * t + 1.0);  // not at a zero at a strike
        const std::size_t sinceStrike = (f + RATE / 2 - strikeAt % (RATE / 2)) % (RATE / 2);
        if (sinceStrike < 200) s += 0.9 * std::exp(-static_cast<double>(sinceStrike) / 40.0);
        buffer.samples.push_back(static_cast<float>(s));
        buffer.samples.push_back(static_cast<float>(s * 0.8));
    }
    return buffer;
}

float Peak(const engine::audio::SampleBuffer& buffer) {
    float peak = 0.0f;
    for (float s : buffer.samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(Loudness, ReachesTheLevelUnderTheCeiling) {
    for (double target : {-20.0, -16.0, -12.0}) {
        auto clip = Plucked(3.0);
        MatchLoudness(clip, target, 0.9, false);
        EXPECT_NEAR(LoudnessDb(clip), target, 0.5) << target;
        EXPECT_LE(Peak(clip), 0.9f + 1e-6f) << target;
    }
}

TEST(Loudness, TheGainNeverStepsAndRunsOnAcrossALoopsSeam) {
    // The strike sits on the loop's first frames: the gain must already be down at its end.
    const auto before = Plucked(2.0, 0);
    auto clip = before;
    MatchLoudness(clip, -14.0, 0.9, true);
    const std::size_t frames = clip.Frames();
    auto gainAt = [&](std::size_t f) { return clip.At(f, 0) / before.At(f, 0); };
    // Between neighbouring frames of the tone the overall gain moves by no more than a full
    // swing (of the whole gain) over 5 ms in each of the two rounds, however low it dips.
    double top = 0.0, worst = 0.0;
    for (std::size_t f = 0; f + 1 < frames; ++f) {
        if (std::fabs(before.At(f, 0)) < 0.01f || std::fabs(before.At(f + 1, 0)) < 0.01f) continue;
        top = std::max(top, static_cast<double>(gainAt(f)));
        worst = std::max(worst, std::fabs(static_cast<double>(gainAt(f + 1) - gainAt(f))));
    }
    EXPECT_LT(worst, top * 2.0 / (0.005 * RATE)) << worst << ' ' << top;
    EXPECT_NEAR(gainAt(frames - 2), gainAt(frames - 1), 0.05 * gainAt(frames - 1));
    EXPECT_LT(gainAt(frames - 1), 0.9 * gainAt(RATE / 4)) << "the dip before the strike wraps round the seam";
    EXPECT_LE(Peak(clip), 0.9f + 1e-6f);
}

TEST(Loudness, SilenceAndAnEmptyClipStayAsTheyAre) {
    engine::audio::SampleBuffer silence;
    silence.samples.assign(4800, 0.0f);
    MatchLoudness(silence, -16.0, 0.9, true);
    EXPECT_EQ(Peak(silence), 0.0f);
    engine::audio::SampleBuffer empty;
    MatchLoudness(empty, -16.0, 0.9, false);
    EXPECT_TRUE(empty.samples.empty());
}

}  // namespace
}  // namespace audio
