/*
 * Renders short note sequences to stereo sample buffers and checks where sound starts and stops,
 * how loud and bright it is, and when two renders match. OneNote and DemoTune supply the
 * sequences, while PeakBetween and Brightness reduce a clip to a number that can be bounded, since
 * the exact samples depend on the installed SoundFont. Render returns an optional, so tests assert
 * that it holds a clip before reading it. Tests on the fixture share its skip when no SoundFont
 * loads; the last test builds its own renderers to check that choice.
 */
#include "engine/audio/fluid/note_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <cmath>
#include <optional>

#include "engine/audio/demo_tune.h"

namespace engine::audio {
namespace {

constexpr int RATE = NoteRenderer::SAMPLE_RATE;

// Times are in seconds and both channels count. The end is limited to the clip's length, so a
// window wholly past the end gives 0.
float PeakBetween(const SampleBuffer& clip, double from, double to) {
    float peak = 0.0f;
    const auto end = std::min(clip.Frames(), static_cast<std::size_t>(to * RATE));
    for (auto i = static_cast<std::size_t>(from * RATE); i < end; ++i) {
        peak = std::max({peak, std::fabs(clip.At(i, 0)), std::fabs(clip.At(i, 1))});
    }
    return peak;
}

// With the default start the note is held from 0.25 to 0.75 seconds at velocity 110; the windows
// in the tests below are built around those times.
NoteSequence OneNote(int channel, int program, int key, double start = 0.25) {
    NoteSequence sequence;
    sequence.channels = {{channel, program}};
    sequence.Add(channel, start, 0.5, key, 110);
    return sequence;
}

class NoteRendererTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the bodies may take a loaded
        // SoundFont for granted.
        if (!renderer_.Ready()) {
            GTEST_SKIP() << "no General MIDI SoundFont installed";
        }
    }
    NoteRenderer renderer_;
};

TEST_F(NoteRendererTest, RendersANoteWhereItIsPlayed) {
    const std::optional<SampleBuffer> clip = renderer_.Render(OneNote(0, 0, 60));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->SampleRate(), RATE);
    EXPECT_EQ(clip->Channels(), 2);
    // The windows stop 10 ms before the note's start at 0.25 and begin again 10 ms after it, so
    // the attack itself is not judged.
    EXPECT_LT(PeakBetween(*clip, 0.0, 0.24), 1e-4f);  // silence before the note
    EXPECT_GT(PeakBetween(*clip, 0.26, 0.75), 0.05f);  // sounding while held
    EXPECT_GT(clip->Seconds(), 0.75);                 // and its release after
    EXPECT_LT(clip->Seconds(), 0.75 + NoteRenderer::MAX_TAIL_SECONDS);
    EXPECT_LT(clip->Peak(), 1.0f);
}

TEST_F(NoteRendererTest, SameSequenceGivesTheSameSamplesWhateverCameBefore) {
    const NoteSequence tune = DemoTune(2);
    const std::optional<SampleBuffer> first = renderer_.Render(tune);
    renderer_.Render(OneNote(0, 81, 72));  // leaves nothing behind for the next render
    const NoteRenderer other;              // shares the loaded SoundFont
    const std::optional<SampleBuffer> second = other.Render(tune);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_GT(first->Rms(), 0.01);
    // Exact equality, not a tolerance: neither the earlier renders nor the renderer object used
    // may change a single sample.
    EXPECT_EQ(first->Samples(), second->Samples());
    EXPECT_EQ(tune.Hash(), DemoTune(2).Hash());
    EXPECT_NE(tune.Hash(), DemoTune(3).Hash());
}

TEST_F(NoteRendererTest, ACancelFlagChangesNoSampleUntilItIsSetThenTheRenderGivesUp) {
    // A tune with a long silent stretch, which a render writes in one piece without a flag.
    NoteSequence tune = DemoTune(2);
    tune.Add(0, 40.0, 0.5, 64, 100);
    const std::atomic<bool> notSet{false};
    const std::optional<SampleBuffer> plain = renderer_.Render(tune);
    const std::optional<SampleBuffer> watched = renderer_.Render(tune, &notSet);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(watched);
    EXPECT_EQ(plain->Samples(), watched->Samples());

    std::atomic<bool> cancel{false};
    std::atomic<bool> finished{false};
    // Starts out holding a clip, so an empty result at the end proves that Render itself returned
    // nothing.
    std::optional<SampleBuffer> result = plain;
    std::thread worker([&] {
        result = renderer_.Render(tune, &cancel);
        finished = true;
    });
    // The worker may not have reached Render yet or may be in the middle of it; the expected
    // result is the same.
    cancel = true;
    // The result is not atomic, so it may be read only after the join.
    worker.join();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(result);
}

// Brightness: energy of the frame-to-frame change over the energy of the signal, while the
// note sounds. About 2 for white noise, near 0 for a low hum.
double Brightness(const SampleBuffer& clip) {
    double change = 0.0;
    double energy = 0.0;
    // Covers 0.25 to 0.45 seconds, which fits OneNote's default start, on the left channel only.
    // The extra 1 keeps frame i - 1 inside the window too.
    for (std::size_t i = RATE / 4 + 1; i < RATE / 4 + RATE / 5 && i < clip.Frames(); ++i) {
        const double a = clip.At(i, 0);
        const double b = clip.At(i - 1, 0);
        change += (a - b) * (a - b);
        energy += a * a;
    }
    // A silent window gives 0 instead of a division by zero.
    return energy > 0.0 ? change / energy : 0.0;
}

TEST_F(NoteRendererTest, ChannelTenPlaysTheDrumKitAndProgramsChooseInstruments) {
    // On the drum channel keys are drums (36 kick, 38 snare); elsewhere two notes a tone apart.
    const int drums = NoteSequence::PERCUSSION_CHANNEL;
    const std::optional<SampleBuffer> kick = renderer_.Render(OneNote(drums, 0, 36));
    const std::optional<SampleBuffer> snare = renderer_.Render(OneNote(drums, 0, 38));
    const std::optional<SampleBuffer> low = renderer_.Render(OneNote(0, 0, 36));
    const std::optional<SampleBuffer> high = renderer_.Render(OneNote(0, 0, 38));
    const std::optional<SampleBuffer> strings = renderer_.Render(OneNote(0, 48, 38));
    ASSERT_TRUE(kick && snare && low && high && strings);
    EXPECT_GT(PeakBetween(*kick, 0.25, 0.5), 0.05f);
    EXPECT_GT(PeakBetween(*snare, 0.25, 0.5), 0.05f);
    EXPECT_GT(Brightness(*snare), 4.0 * Brightness(*kick));  // measured: 11 times
    // Two keys up is a frequency ratio of about 1.12, and for low tones brightness grows roughly
    // with the square of frequency, so about 1.26 is expected. Two different drums would differ
    // far more.
    const double tone = Brightness(*high) / Brightness(*low);
    EXPECT_GT(tone, 0.5);
    EXPECT_LT(tone, 2.0);
    // Channel, key and timing are the same, so only the program can make these differ.
    EXPECT_NE(high->Samples(), strings->Samples());
}

TEST_F(NoteRendererTest, LoopIsExactlyItsLengthAndWrapsWithoutAJump) {
    const NoteSequence loop = DemoTune(2, true);
    const std::optional<SampleBuffer> clip = renderer_.Render(loop);
    ASSERT_TRUE(clip);
    // Eight beats at 112 per minute are about 4.29 seconds; a loop gets no release tail added to
    // that.
    EXPECT_EQ(clip->Frames(), static_cast<std::size_t>(std::llround(8 * 60.0 / 112.0 * RATE)));
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < clip->Frames(); ++i) {
        largestStep = std::max(largestStep, std::fabs(clip->At(i, 0) - clip->At(i - 1, 0)));
    }
    // The step from the last frame back to the first may be no larger than the largest step inside
    // the clip, a bound that adapts to how loud the tune is.
    EXPECT_LE(std::fabs(clip->At(0, 0) - clip->At(clip->Frames() - 1, 0)), largestStep);
    // The end rings on into the start: the first frames are not the silence of a fresh synth.
    EXPECT_GT(PeakBetween(*clip, 0.0, 0.002), 1e-3f);
}

TEST_F(NoteRendererTest, NotesOutOfRangeAreLeftOut) {
    NoteSequence sequence;
    // One fault per note: velocity 0, channel 16, key 128 and channel -1.
    sequence.Add(0, 0.0, 1.0, 60, 0).Add(16, 0.0, 1.0, 60).Add(0, 0.0, 1.0, 128).Add(-1, 0.0, 1.0, 60);
    const std::optional<SampleBuffer> clip = renderer_.Render(sequence);
    // Having nothing to play is not a failure: the render succeeds with an empty clip.
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Frames(), 0u);
}

TEST(NoteRenderer, UsesTheFirstSoundFontThatLoads) {
    // Paths are tried in order, so the missing first file must not stop the second from loading.
    const NoteRenderer fallback({"/nonexistent/none.sf2", NoteRenderer::TIM_GM6MB_PATH});
    if (!fallback.Ready()) {
        GTEST_SKIP() << "TimGM6mb not installed";
    }
    EXPECT_EQ(fallback.SoundFontPath(), NoteRenderer::TIM_GM6MB_PATH);
    EXPECT_TRUE(fallback.Render(OneNote(0, 0, 60)));

    // With no loadable file the renderer still constructs, but it is not ready, reports an empty
    // path and renders nothing.
    const NoteRenderer none({"/nonexistent/none.sf2"});
    EXPECT_FALSE(none.Ready());
    EXPECT_EQ(none.SoundFontPath(), "");
    EXPECT_FALSE(none.Render(OneNote(0, 0, 60)));
}

}  // namespace
}  // namespace engine::audio
