/*
 * Plays small made-up clips through a Mixer and checks the samples and voice states that come out.
 * Ramp and Constant build clips through MonoClip, Play returns a handle, and the local Mix helper
 * pulls stereo frames from the mixer. Playback moves on only when frames are mixed, so a test
 * places its events by how many frames it mixes between calls. Expected samples come from the clip
 * itself or from Level, because a clip holds 16-bit steps and not the exact floats it was given.
 * Each test makes its own mixers, so no voice carries over from one test to another.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace engine::audio {
namespace {

// Mixers use this rate and clips default to it, so at pitch 1 one output frame advances such a
// clip by exactly one frame.
constexpr int RATE = 48000;

// A mono clip whose sample i is value(i).
AudioClipPtr MonoClip(std::size_t frames, const std::function<float(std::size_t)>& value, int rate = RATE) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i] = value(i);
    }
    return AudioClip::Create(std::move(samples), 1, rate);
}

// What a clip holds for `value`: the nearest 16-bit step.
float Level(float value) { return AudioClip::ToFloat(AudioClip::ToPcm16(value)); }

// Rises from 0 towards 0.5, so a sample shows which clip position it was read from: with 1000
// frames, frame 500 holds 0.25 before rounding.
AudioClipPtr Ramp(std::size_t frames, int rate = RATE) {
    return MonoClip(frames, [frames](std::size_t i) { return 0.5f * static_cast<float>(i) / frames; }, rate);
}

AudioClipPtr Constant(std::size_t frames, float value) {
    return MonoClip(frames, [value](std::size_t) { return value; });
}

// The result is interleaved: frame i has its left sample at out[2 * i] and its right one at out[2
// * i + 1].
std::vector<float> Mix(Mixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * 2, -7.0f);  // Mix must overwrite, not add to, the buffer
    mixer.Mix(out.data(), frames);
    return out;
}

// Frames mixed until the voice stops playing (capped).
std::size_t FramesPlayed(Mixer& mixer, VoiceHandle voice, std::size_t cap) {
    std::size_t frames = 0;
    // Mixing one frame per call makes the count exact. The cap ends the loop for a voice that
    // would not stop by itself, and a voice that is not playing gives 0.
    while (mixer.IsPlaying(voice) && frames < cap) {
        Mix(mixer, 1);
        ++frames;
    }
    return frames;
}

TEST(Mixer, PlayLengthFollowsPitchAndClipRate) {
    struct Case {
        float pitch;
        int clipRate;
        std::size_t expectedFrames;
    };
    // An output frame advances the clip by pitch * clipRate / RATE frames, and the expected count
    // is 1000 divided by that, rounded up: pitch 1.5 gives 666.67, so 667, and a half-rate clip at
    // pitch 1 gives 2000.
    const Case cases[] = {
        {1.0f, RATE, 1000},      {2.0f, RATE, 500},  {0.5f, RATE, 2000},
        {1.0f, RATE / 2, 2000},  {2.0f, RATE / 2, 1000}, {1.5f, RATE, 667},
    };
    for (const Case& c : cases) {
        Mixer mixer(RATE, 4);
        const VoiceHandle voice = mixer.Play(Ramp(1000, c.clipRate), {1.0f, c.pitch});
        EXPECT_EQ(FramesPlayed(mixer, voice, 10000), c.expectedFrames)
            << "pitch " << c.pitch << " clip rate " << c.clipRate;
    }
}

TEST(Mixer, PitchTwoReadsEverySecondFrameAndInterpolatesBetween) {
    Mixer mixer(RATE, 1);
    const AudioClipPtr clip = Ramp(1000);
    mixer.Play(clip, {1.0f, 2.0f});
    std::vector<float> out = Mix(mixer, 600);
    // 1000 clip frames at two per output frame last 500 output frames, and each position is a
    // whole frame, so no interpolation enters here.
    for (std::size_t i = 0; i < 500; ++i) {
        ASSERT_FLOAT_EQ(out[2 * i], clip->At(2 * i, 0)) << i;
    }
    EXPECT_EQ(out[2 * 500], 0.0f);  // ended: silence after

    Mixer slow(RATE, 1);
    slow.Play(clip, {1.0f, 0.5f});
    out = Mix(slow, 9);
    // At pitch 0.5, output frame 7 reads clip position 3.5.
    EXPECT_FLOAT_EQ(out[2 * 7], (clip->At(3, 0) + clip->At(4, 0)) / 2);  // half-way between frames
}

TEST(Mixer, PanIsABalanceControl) {
    struct Case {
        float pan;
        float left;  // gains
        float right;
    };
    // The gains follow left = min(1, 1 - pan) and right = min(1, 1 + pan): pan 0.8 gives 0.2 and
    // 1. The last case needs the pan limited to -1 first, or the right gain would come out as -2.
    const Case cases[] = {{-1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f},
                          {-0.5f, 1.0f, 0.5f}, {0.8f, 0.2f, 1.0f}, {-3.0f, 1.0f, 0.0f}};
    const float level = Level(0.5f);
    for (const Case& c : cases) {
        Mixer mixer(RATE, 2);
        mixer.Play(Constant(400, 0.5f), {1.0f, 1.0f, c.pan});
        const std::vector<float> out = Mix(mixer, 300);
        // Checked from frame 0, because a new voice must start at its own gains and not glide to
        // them.
        for (std::size_t i = 0; i < 300; ++i) {
            ASSERT_FLOAT_EQ(out[2 * i], c.left * level) << "pan " << c.pan << " frame " << i;
            ASSERT_FLOAT_EQ(out[2 * i + 1], c.right * level) << "pan " << c.pan << " frame " << i;
        }
    }
}

TEST(Mixer, StereoClipKeepsItsSidesAndPanMinusOneSilencesTheRight) {
    // Three interleaved frames, left 0.25 and right 0.5. Mixing only two keeps the one-shot's end
    // out of the comparison.
    const AudioClipPtr clip = AudioClip::Create({0.25f, 0.5f, 0.25f, 0.5f, 0.25f, 0.5f}, 2, RATE);
    Mixer centre(RATE, 1);
    centre.Play(clip);
    std::vector<float> out = Mix(centre, 2);
    EXPECT_FLOAT_EQ(out[0], Level(0.25f));
    EXPECT_FLOAT_EQ(out[1], Level(0.5f));
    Mixer left(RATE, 1);
    left.Play(clip, {1.0f, 1.0f, -1.0f});
    out = Mix(left, 2);
    EXPECT_FLOAT_EQ(out[0], Level(0.25f));
    EXPECT_EQ(out[1], 0.0f);
}

TEST(Mixer, ChangesWhilePlayingGlideToTheirTarget) {
    Mixer mixer(RATE, 1);
    const VoiceHandle voice = mixer.Play(Constant(48000, 0.5f), {1.0f, 1.0f, 0.0f, true});
    // Gets the voice sounding at full gain before the changes, so that there is a level to glide
    // from.
    Mix(mixer, 10);
    mixer.SetVolume(voice, 0.5f);
    mixer.SetPan(voice, 1.0f);
    // Volume 0.5 with pan 1 takes the left gain from 1 to 0 and the right from 1 to 0.5. The
    // targets are reached exactly at frame RAMP_FRAMES.
    const std::vector<float> out = Mix(mixer, Mixer::RAMP_FRAMES + 10);
    EXPECT_GT(out[0], 0.25f);  // no jump on the first frame
    for (std::size_t i = 1; i < Mixer::RAMP_FRAMES; ++i) {
        ASSERT_LE(out[2 * i], out[2 * (i - 1)]) << i;
    }
    EXPECT_FLOAT_EQ(out[2 * Mixer::RAMP_FRAMES], 0.0f);
    EXPECT_FLOAT_EQ(out[2 * Mixer::RAMP_FRAMES + 1], 0.5f * Level(0.5f));
    EXPECT_FLOAT_EQ(mixer.Params(voice).volume, 0.5f);

    mixer.SetMasterVolume(0.5f);
    const std::vector<float> quieter = Mix(mixer, Mixer::RAMP_FRAMES + 1);
    // Master volume multiplies the voice's own: 0.5 * 0.5 = 0.25. The right side is read because
    // the pan still silences the left.
    EXPECT_FLOAT_EQ(quieter[2 * Mixer::RAMP_FRAMES + 1], 0.25f * Level(0.5f));
}

TEST(Mixer, OldestVoiceIsCutWhenAllAreBusy) {
    Mixer mixer(RATE, 3);
    const AudioClipPtr clip = Constant(10000, 0.1f);
    const VoiceHandle a = mixer.Play(clip);
    const VoiceHandle b = mixer.Play(clip);
    const VoiceHandle c = mixer.Play(clip);
    Mix(mixer, 100);
    const VoiceHandle d = mixer.Play(clip);
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPlaying(b));
    EXPECT_TRUE(mixer.IsPlaying(c));
    EXPECT_TRUE(mixer.IsPlaying(d));
    // The slot is reused although handle a is dead, so an index alone does not identify a sound.
    EXPECT_EQ(d.index, a.index);
    EXPECT_EQ(mixer.Position(d), 0.0);
    // The voice in d sits in the first slot but started last, so age goes by the order of Play
    // calls and not by slot.
    const VoiceHandle e = mixer.Play(clip);  // next oldest: b
    EXPECT_FALSE(mixer.IsPlaying(b));
    EXPECT_TRUE(mixer.IsPlaying(e));
    EXPECT_EQ(mixer.PlayingCount(), 3);
}

TEST(Mixer, FreeVoicesAreUsedBeforeCuttingAndKeptVoicesAreNeverCut) {
    Mixer mixer(RATE, 3);
    // The last two parameters are loop and keep; a kept voice may not be cut to make room.
    const VoiceHandle music = mixer.Play(Constant(10000, 0.1f), {1.0f, 1.0f, 0.0f, true, true});
    const VoiceHandle shortOne = mixer.Play(Constant(10, 0.1f));
    const VoiceHandle longOne = mixer.Play(Constant(10000, 0.1f));
    Mix(mixer, 20);  // shortOne ends and frees its voice
    const VoiceHandle next = mixer.Play(Constant(10000, 0.1f));
    EXPECT_EQ(next.index, shortOne.index);
    EXPECT_TRUE(mixer.IsPlaying(longOne));
    mixer.Play(Constant(10000, 0.1f));  // cuts longOne, the oldest that is not kept
    EXPECT_TRUE(mixer.IsPlaying(music));
    EXPECT_FALSE(mixer.IsPlaying(longOne));

    Mixer kept(RATE, 1);
    kept.Play(Constant(10000, 0.1f), {1.0f, 1.0f, 0.0f, false, true});
    // With every voice kept there is nothing to cut, so Play refuses and returns an invalid
    // handle.
    EXPECT_FALSE(kept.Play(Constant(100, 0.1f)).Valid());
}

TEST(Mixer, LoopsWrapToTheStart) {
    Mixer mixer(RATE, 1);
    const AudioClipPtr clip = Ramp(100);
    const VoiceHandle voice = mixer.Play(clip, {1.0f, 1.0f, 0.0f, true});
    const std::vector<float> out = Mix(mixer, 250);
    for (std::size_t i = 0; i < 250; ++i) {
        ASSERT_FLOAT_EQ(out[2 * i], clip->At(i % 100, 0)) << i;
    }
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_DOUBLE_EQ(mixer.Position(voice), 50.0);

    mixer.SetPitch(voice, 1.5f);
    Mix(mixer, 100);  // 150 frames of clip on: 50 + 150 = 200, twice round
    EXPECT_NEAR(mixer.Position(voice), 0.0, 1e-6);
    mixer.SetLoop(voice, false);
    // From position 0 without looping, 100 frames at pitch 1.5 last 66.67 output frames, so 67.
    EXPECT_EQ(FramesPlayed(mixer, voice, 1000), 67u);
}

TEST(Mixer, StopEndsAtOnceAndFadesOut) {
    Mixer mixer(RATE, 1);
    const VoiceHandle voice = mixer.Play(Constant(10000, 0.5f), {1.0f, 1.0f, 0.0f, true});
    Mix(mixer, 10);
    mixer.Stop(voice);
    // The handle is dead as soon as Stop returns, while the sound itself still fades over the next
    // RAMP_FRAMES mixed frames.
    EXPECT_FALSE(mixer.IsPlaying(voice));
    const std::vector<float> out = Mix(mixer, Mixer::RAMP_FRAMES + 10);
    EXPECT_GT(out[0], 0.4f);
    for (std::size_t i = 1; i < Mixer::RAMP_FRAMES; ++i) {
        ASSERT_LT(out[2 * i], out[2 * (i - 1)]) << i;
    }
    for (std::size_t i = Mixer::RAMP_FRAMES; i < Mixer::RAMP_FRAMES + 10; ++i) {
        ASSERT_EQ(out[2 * i], 0.0f) << i;
    }
}

TEST(Mixer, StaleHandleDoesNothing) {
    Mixer mixer(RATE, 1);
    const VoiceHandle old = mixer.Play(Constant(10, 0.2f));
    Mix(mixer, 20);
    EXPECT_FALSE(mixer.IsPlaying(old));
    // The only voice is free again, so this sound gets the old index. The calls through the old
    // handle below would hit it if the mixer compared indices alone.
    const VoiceHandle current = mixer.Play(Constant(1000, 0.2f), {0.5f, 1.0f, 0.0f, true});
    ASSERT_EQ(current.index, old.index);

    mixer.Stop(old);
    mixer.SetVolume(old, 0.0f);
    mixer.SetPitch(old, 3.0f);
    mixer.SetPan(old, 1.0f);
    mixer.SetLoop(old, false);
    EXPECT_FALSE(mixer.IsPlaying(old));
    EXPECT_TRUE(mixer.IsPlaying(current));
    const VoiceParams params = mixer.Params(current);
    EXPECT_EQ(params.volume, 0.5f);
    EXPECT_EQ(params.pitch, 1.0f);
    EXPECT_EQ(params.pan, 0.0f);
    EXPECT_TRUE(params.loop);
    EXPECT_EQ(mixer.Position(old), 0.0);

    // A default handle, and an index beyond this one-voice mixer.
    for (const VoiceHandle bad : {VoiceHandle{}, VoiceHandle{7, 1}}) {
        mixer.Stop(bad);
        EXPECT_FALSE(mixer.IsPlaying(bad));
    }
    EXPECT_TRUE(mixer.IsPlaying(current));
    // A null clip and a clip without frames are both refused with an invalid handle.
    EXPECT_FALSE(mixer.Play(nullptr).Valid());
    EXPECT_FALSE(mixer.Play(AudioClip::Create({}, 1, RATE)).Valid());
}

TEST(Mixer, ManyLoudVoicesSaturateInsteadOfWrapping) {
    Mixer mixer(RATE, 16);
    // Positive clips go hard left and negative ones hard right, so they cannot cancel: each side
    // sums eight voices to about 7.2 in size, far past full scale.
    for (int i = 0; i < 16; ++i) {
        mixer.Play(Constant(1000, i % 2 == 0 ? 0.9f : -0.9f), {1.0f, 1.0f, i % 2 == 0 ? -1.0f : 1.0f});
    }
    std::vector<float> out = Mix(mixer, 100);
    for (std::size_t i = 0; i < 100; ++i) {
        ASSERT_GT(out[2 * i], 0.99f);
        ASSERT_LE(out[2 * i], 1.0f);
        ASSERT_LT(out[2 * i + 1], -0.99f);
        ASSERT_GE(out[2 * i + 1], -1.0f);
    }
    // Below the knee the mix is untouched; above it louder input still comes out louder (past
    // full scale by the voice's volume: a clip itself stops at full scale).
    float previous = 0.0f;
    for (float level : {0.3f, 0.75f, 0.8f, 1.0f, 1.5f}) {
        Mixer one(RATE, 1);
        // Only the volume varies: level 1.5 plays the 0.5 clip at volume 3, so volumes above 1
        // must be accepted.
        one.Play(Constant(10, 0.5f), {level / 0.5f});
        out = Mix(one, 1);
        // Compares the level really played, after 16-bit rounding, with the knee; only below it is
        // the output a plain product.
        if (level * Level(0.5f) / 0.5f <= Mixer::SOFT_CLIP_KNEE) {
            EXPECT_FLOAT_EQ(out[0], level / 0.5f * Level(0.5f));
        }
        EXPECT_GT(out[0], previous) << level;
        EXPECT_LT(out[0], 1.0f);
        previous = out[0];
    }
}

}  // namespace
}  // namespace engine::audio
