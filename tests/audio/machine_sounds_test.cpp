// The machines' ready-made effects: loud enough, never clipping, loops without a seam.
#include "audio/machine_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth/synth.h"

namespace audio {
namespace {

using engine::audio::AudioClip;
using engine::audio::AudioClipPtr;
using engine::audio::Synth;
using engine::audio::SynthSound;

constexpr int RATE = Synth::SAMPLE_RATE;

// Root mean square of the first channel, from one time up to but not including the other. The
// range must lie inside the clip and hold at least one frame, since the sum is divided by its
// frame count.
double RmsBetween(const AudioClip& clip, double from, double to) {
    double sum = 0.0;
    const auto begin = static_cast<std::size_t>(from * RATE);
    const auto end = static_cast<std::size_t>(to * RATE);
    for (std::size_t i = begin; i < end; ++i) {
        sum += clip.At(i, 0) * static_cast<double>(clip.At(i, 0));
    }
    return std::sqrt(sum / static_cast<double>(end - begin));
}

TEST(MachineSounds, PresetsSoundWithoutClippingAndLoopsHaveNoSeam) {
    struct Case {
        std::string name;
        SynthSound sound;
    };
    const Case cases[] = {{"rolling", RollingSound()}, {"whoosh", WhooshSound()},
                          {"click", ClickSound()},     {"explosion", ExplosionSound()}};
    for (const Case& c : cases) {
        const AudioClipPtr clip = AudioClip::Create(Synth::Render(c.sound), c.name);
        // A length need not fall on a whole frame, so one frame either way is allowed.
        EXPECT_NEAR(clip->Seconds(), c.sound.length, 1.0 / RATE) << c.name;
        EXPECT_GT(clip->Rms(), 0.01) << c.name;
        EXPECT_LE(clip->Peak(), 0.95f) << c.name;
        if (c.sound.loop) {
            // The largest jump between neighbouring frames shows how steep the sound is by itself.
            // The jump from the last frame back to the first may not exceed it, or the seam could
            // be heard as a click.
            float largestStep = 0.0f;
            for (std::size_t i = 1; i < clip->Frames(); ++i) {
                largestStep = std::max(largestStep, std::fabs(clip->At(i, 0) - clip->At(i - 1, 0)));
            }
            EXPECT_LE(std::fabs(clip->At(0, 0) - clip->At(clip->Frames() - 1, 0)), largestStep) << c.name;
            // Steady across the seam: the last and first tenths are about as loud as the middle.
            const double middle = RmsBetween(*clip, 0.8, 1.2);
            // The windows are fixed, so a looping preset must last at least 2 s. With a middle of
            // 0.10, each end may lie between about 0.07 and 0.13.
            EXPECT_NEAR(RmsBetween(*clip, 0.0, 0.2) / middle, 1.0, 0.3) << c.name;
            EXPECT_NEAR(RmsBetween(*clip, 1.8, 2.0) / middle, 1.0, 0.3) << c.name;
        }
    }
}

}  // namespace
}  // namespace audio
