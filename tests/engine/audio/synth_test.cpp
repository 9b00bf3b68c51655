/*
 * Checks the envelope's formula directly, then renders small one-layer sounds and measures them.
 * Brightness tells how much high frequency a stretch holds and RmsBetween how loud it is, so
 * filters and envelopes are judged by ratios and ranges instead of stored samples. Noise builds
 * the input for the filter and seed tests; the loudness and oscillator tests set up their own
 * layers. Only the seed test compares whole sample lists.
 */
#include "engine/audio/synth/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::audio {
namespace {

constexpr int RATE = Synth::SAMPLE_RATE;

TEST(Envelope, FollowsAttackDecaySustainRelease) {
    // Attack 0.1 s, decay 0.2 s, sustain level 0.5 and release 0.4 s. With the gate at 1.0 the
    // peak is at 0.1, the sustain begins at 0.3 and the sound ends at 1.4.
    const Envelope envelope{0.1, 0.2, 0.5, 0.4};
    const double gate = 1.0;
    struct Case {
        double time;
        double level;
    };
    const Case cases[] = {
        {-0.1, 0.0}, {0.0, 0.0}, {0.05, 0.5}, {0.1, 1.0}, {0.3, 0.5},
        {0.6, 0.5},  {1.0, 0.5}, {1.4, 0.0}, {2.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(envelope.LevelAt(c.time, gate), c.level, 1e-9) << "t = " << c.time;
    }
    EXPECT_DOUBLE_EQ(envelope.End(gate), 1.4);
    // Decay and release fall all the way, and faster at first (exponential, not a straight line).
    double previous = 2.0;
    // Starts at the peak, since the level rises before it. The tiny allowance in the check covers
    // rounding along the flat sustain.
    for (double t = 0.1; t <= 1.4; t += 0.01) {
        const double level = envelope.LevelAt(t, gate);
        ASSERT_LE(level, previous + 1e-12) << t;
        previous = level;
    }
    // Half-way through the decay a straight line would be at 0.75, and half-way through the
    // release at 0.25, so an exponential fall must be below both.
    EXPECT_LT(envelope.LevelAt(0.2, gate), 0.75);
    EXPECT_LT(envelope.LevelAt(1.2, gate), 0.25);
    // A gate that closes during the attack releases from the level reached.
    EXPECT_NEAR(envelope.LevelAt(0.05, 0.05), 0.5, 1e-9);
    EXPECT_LT(envelope.LevelAt(0.06, 0.05), 0.5);
}

// Energy of the frame-to-frame change over the energy: ~2 for white noise, small for a rumble.
double Brightness(const SampleBuffer& clip, double from, double to) {
    double change = 0.0;
    double energy = 0.0;
    // The window must lie inside the clip and hold some sound: the end is not limited here, and
    // silence would leave no energy to divide by.
    for (auto i = static_cast<std::size_t>(from * RATE) + 1; i < static_cast<std::size_t>(to * RATE); ++i) {
        const double d = clip.At(i, 0) - clip.At(i - 1, 0);
        change += d * d;
        energy += clip.At(i, 0) * static_cast<double>(clip.At(i, 0));
    }
    return change / energy;
}

// Takes the left channel over a window that must be inside the clip and at least one frame long;
// full silence gives exactly 0.
double RmsBetween(const SampleBuffer& clip, double from, double to) {
    double sum = 0.0;
    const auto begin = static_cast<std::size_t>(from * RATE);
    const auto end = static_cast<std::size_t>(to * RATE);
    for (std::size_t i = begin; i < end; ++i) {
        sum += clip.At(i, 0) * static_cast<double>(clip.At(i, 0));
    }
    return std::sqrt(sum / static_cast<double>(end - begin));
}

SynthSound Noise(FilterType filter, Curve cutoff, double length = 0.5) {
    SynthSound sound;
    sound.length = length;
    SynthLayer layer;
    layer.gate = length;
    // Full level from the first frame until the gate closes at the sound's end, so only the filter
    // shapes what is measured.
    layer.envelope = {0.0, 0.0, 1.0, 0.0};
    layer.filter = filter;
    layer.cutoff = cutoff;
    sound.layers = {layer};
    return sound;
}

TEST(Synth, FiltersShapeTheTone) {
    // The unfiltered reference: independent neighbouring samples make the change carry twice the
    // signal's energy, hence 2.
    const double white = Brightness(Synth::Render(Noise(FilterType::None, 0.0)), 0.05, 0.5);
    EXPECT_NEAR(white, 2.0, 0.1);
    struct Case {
        FilterType type;
        double cutoff;
        double low, high;  // expected brightness range
    };
    // Low-pass results must fall below the white noise's 2 and high-pass results above it; 4 is
    // the ceiling, reached when the sign flips on every frame. The two low-pass ranges do not
    // overlap, so swapping those types would fail.
    const Case cases[] = {
        {FilterType::LowPass1, 1000.0, 0.05, 0.5},  {FilterType::LowPass, 1000.0, 0.0, 0.05},
        {FilterType::HighPass1, 8000.0, 2.2, 4.0}, {FilterType::HighPass, 8000.0, 2.5, 4.0},
        {FilterType::BandPass, 2000.0, 0.05, 1.0},
    };
    for (const Case& c : cases) {
        const double brightness = Brightness(Synth::Render(Noise(c.type, c.cutoff)), 0.05, 0.5);
        EXPECT_GT(brightness, c.low) << static_cast<int>(c.type);
        EXPECT_LT(brightness, c.high) << static_cast<int>(c.type);
    }
    // A rising cutoff brightens the sound as it goes.
    const SampleBuffer sweep = Synth::Render(Noise(FilterType::LowPass, Curve::Sweep(200.0, 8000.0, 1.0), 1.0));
    // Compares equally long stretches near the end and the start of the one-second sweep.
    EXPECT_GT(Brightness(sweep, 0.8, 1.0), 10.0 * Brightness(sweep, 0.05, 0.25));
}

TEST(Synth, LoudnessFollowsTheEnvelope) {
    SynthSound sound;
    sound.length = 1.0;
    SynthLayer layer;
    layer.gate = 0.5;
    layer.envelope = {0.2, 0.1, 0.5, 0.3};
    sound.layers = {layer};
    const SampleBuffer clip = Synth::Render(sound);
    // The clip's length comes from the sound, not from the envelope, which already ends at 0.8
    // seconds.
    ASSERT_EQ(clip.Frames(), static_cast<std::size_t>(RATE));
    // The level climbs from 0 to 0.5 in this window, an RMS of about 0.29 of the peak, while the
    // next window covers 0.9 to 1 and the third the sustain at 0.5.
    const double rising = RmsBetween(clip, 0.0, 0.1);
    const double full = RmsBetween(clip, 0.18, 0.2);
    const double held = RmsBetween(clip, 0.35, 0.5);
    EXPECT_LT(rising, 0.5 * full);
    EXPECT_NEAR(held / full, 0.5, 0.1);
    EXPECT_LT(RmsBetween(clip, 0.7, 0.8), 0.1 * held);
    // The gate closes at 0.5 and the release takes 0.3, so from 0.8 on the samples must be exactly
    // zero.
    EXPECT_EQ(RmsBetween(clip, 0.81, 1.0), 0.0);
}

TEST(Synth, OscillatorsSoundAtTheirFrequency) {
    for (Waveform waveform : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        SynthSound sound;
        sound.length = 1.0;
        SynthLayer layer;
        layer.waveform = waveform;
        layer.frequency = 441.0;
        // The gate outlasts the one-second sound, so the release never starts within the clip.
        layer.gate = 2.0;
        layer.envelope = {0.0, 0.0, 1.0, 0.0};
        sound.layers = {layer};
        const SampleBuffer clip = Synth::Render(sound);
        int rises = 0;
        for (std::size_t i = 1; i < clip.Frames(); ++i) {
            // Counts a step from below zero to zero or above, which happens once per period: 441
            // in one second, give or take one for the period cut at the clip's ends.
            rises += clip.At(i - 1, 0) < 0.0f && clip.At(i, 0) >= 0.0f;
        }
        EXPECT_NEAR(rises, 441, 1) << static_cast<int>(waveform);
        EXPECT_LE(clip.Peak(), 1.1f);
    }
}

TEST(Synth, SameSeedSameSamplesOtherSeedOtherSamples) {
    SynthSound sound = Noise(FilterType::BandPass, 1000.0);
    const SampleBuffer a = Synth::Render(sound);
    const SampleBuffer b = Synth::Render(sound);
    // Nothing but the seed changes, so any difference comes from the noise it starts.
    sound.seed += 1;
    const SampleBuffer c = Synth::Render(sound);
    EXPECT_EQ(a.Samples(), b.Samples());
    EXPECT_NE(a.Samples(), c.Samples());
}

}  // namespace
}  // namespace engine::audio
