// The mixer plays 16-bit clips as the float sounds they were rounded from: the same mix within
// the rounding (half a 16-bit step per voice), no wrap at full scale, no read past a clip's end,
// and a loop's seam interpolated like any other pair of frames.
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace engine::audio {
namespace {

constexpr int RATE = 48000;
constexpr double HALF_STEP = 0.5 / AudioClip::FULL_SCALE;

// A float sound and the 16-bit clip made from it.
struct Sound {
    std::vector<float> samples;
    int channels;
    int rate;
    AudioClipPtr clip;
};

Sound MakeSound(int channels, int rate, std::size_t frames, float (*value)(std::size_t i, int channel)) {
    Sound sound{std::vector<float>(frames * static_cast<std::size_t>(channels)), channels, rate, nullptr};
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            sound.samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = value(i, c);
        }
    }
    sound.clip = AudioClip::Create(sound.samples, channels, rate);
    return sound;
}

float Noise(std::size_t i, int channel) {
    std::uint32_t x = static_cast<std::uint32_t>(i * 2654435761u + static_cast<std::uint32_t>(channel) * 40503u);
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    return (static_cast<float>(x % 20001u) / 10000.0f - 1.0f) * 0.6f;
}

float Sine(std::size_t i, int channel) {
    // 480 frames per period at 48 kHz: a 4800-frame loop holds whole periods.
    return 0.7f * static_cast<float>(std::sin(2.0 * std::numbers::pi * (static_cast<double>(i) / 480.0 + 0.25 * channel)));
}

float Ramp(std::size_t i, int) { return -0.9f + 1.8f * static_cast<float>(i % 1000) / 1000.0f; }

struct Voice {
    const Sound* sound;
    VoiceParams params;
};

// The float path: every voice's own float samples, interpolated linearly between neighbouring
// frames (a loop's last frame towards its first, a one-shot's towards silence), times the
// balance-law gains, summed. Kept below the soft clipper's knee by the cases.
std::vector<double> FloatMix(const std::vector<Voice>& voices, std::size_t frames) {
    std::vector<double> out(frames * 2, 0.0);
    for (const Voice& v : voices) {
        const Sound& s = *v.sound;
        const std::size_t length = s.samples.size() / static_cast<std::size_t>(s.channels);
        const double step = v.params.pitch * s.rate / RATE;
        const double gains[2] = {v.params.volume * std::min(1.0f, 1.0f - v.params.pan),
                                 v.params.volume * std::min(1.0f, 1.0f + v.params.pan)};
        for (std::size_t i = 0; i < frames; ++i) {
            double position = step * static_cast<double>(i);
            if (position >= static_cast<double>(length)) {
                if (!v.params.loop) break;
                position = std::fmod(position, static_cast<double>(length));
            }
            const auto frame = static_cast<std::size_t>(position);
            const double fraction = position - static_cast<double>(frame);
            const bool wraps = frame + 1 == length;
            for (int c = 0; c < 2; ++c) {
                const std::size_t source = s.channels == 2 ? static_cast<std::size_t>(c) : 0;
                const double a = s.samples[frame * static_cast<std::size_t>(s.channels) + source];
                const double b = wraps ? (v.params.loop ? s.samples[source] : 0.0)
                                       : s.samples[(frame + 1) * static_cast<std::size_t>(s.channels) + source];
                out[2 * i + static_cast<std::size_t>(c)] += gains[c] * (a + (b - a) * fraction);
            }
        }
    }
    return out;
}

TEST(MixerPcm16, MixesSixteenBitClipsAsTheirFloatOriginalsWithinTheRounding) {
    const Sound noise = MakeSound(1, RATE, 3000, Noise);
    const Sound sine = MakeSound(2, RATE, 4800, Sine);
    const Sound slowRamp = MakeSound(1, RATE / 2, 2000, Ramp);
    struct Case {
        const char* name;
        std::vector<Voice> voices;
    };
    const std::vector<Case> cases = {
        {"one voice as recorded", {{&noise, {1.0f, 1.0f, 0.0f}}}},
        {"quiet, panned left", {{&sine, {0.3f, 1.0f, -0.6f}}}},
        {"pitched up, looping across the seam", {{&sine, {0.5f, 1.37f, 0.2f, true}}}},
        {"pitched down, half-rate clip", {{&slowRamp, {0.6f, 0.71f, 0.4f}}}},
        {"three voices at once",
         {{&noise, {0.25f, 1.19f, -0.8f}}, {&sine, {0.3f, 0.83f, 0.5f, true}}, {&slowRamp, {0.2f, 2.0f, 0.0f}}}},
    };
    constexpr std::size_t FRAMES = 9000;  // past the one-shots' ends and twice round the loop
    for (const Case& c : cases) {
        Mixer mixer(RATE, 8);
        double tolerance = 1e-6;  // float arithmetic
        for (const Voice& voice : c.voices) {
            ASSERT_TRUE(mixer.Play(voice.sound->clip, voice.params).Valid()) << c.name;
            tolerance += voice.params.volume * HALF_STEP;
        }
        std::vector<float> out(FRAMES * 2);
        for (std::size_t done = 0; done < FRAMES; done += 512) {  // in device-sized blocks
            mixer.Mix(out.data() + 2 * done, std::min<std::size_t>(512, FRAMES - done));
        }
        const std::vector<double> expected = FloatMix(c.voices, FRAMES);
        double worst = 0.0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            ASSERT_LT(std::fabs(expected[i]), Mixer::SOFT_CLIP_KNEE) << c.name << ": a case must stay below the knee";
            worst = std::max(worst, std::fabs(out[i] - expected[i]));
        }
        EXPECT_LE(worst, tolerance) << c.name;
    }
}

TEST(MixerPcm16, FullScaleClipsAtVolumeOneSaturateWithoutWrapping) {
    // The loudest 16-bit values (including -32768, just past -1) in a square wave, and piles of
    // it: every output sample keeps the sign of what was played and stays within -1..1.
    std::vector<std::int16_t> square(2000);
    for (std::size_t i = 0; i < square.size(); ++i) {
        square[i] = (i / 50) % 2 == 0 ? std::int16_t{32767} : std::int16_t{-32768};
    }
    const AudioClipPtr clip = AudioClip::FromPcm16(square, 1, RATE);
    for (int voices : {1, 2, 4, 8}) {
        Mixer mixer(RATE, 8);
        for (int v = 0; v < voices; ++v) {
            mixer.Play(clip, {1.0f, 1.0f, 0.0f});
        }
        std::vector<float> out(square.size() * 2);
        mixer.Mix(out.data(), square.size());
        for (std::size_t i = 0; i < square.size(); ++i) {
            const float sign = square[i] > 0 ? 1.0f : -1.0f;
            for (int c = 0; c < 2; ++c) {
                const float sample = out[2 * i + static_cast<std::size_t>(c)];
                ASSERT_GT(sample * sign, 0.9f) << voices << " voices, frame " << i;
                ASSERT_LE(std::fabs(sample), 1.0f) << voices << " voices, frame " << i;
            }
        }
    }
}

TEST(MixerPcm16, PitchedOneShotsEndOnTheirLastFrameAndFadeItTowardsSilence) {
    // A constant clip played at several pitches: it sounds for exactly ceil(frames / pitch)
    // device frames, each at most the clip's level (a neighbour read from past the end would
    // show as another level), and the last one is the last frame on its way to silence.
    const float level = AudioClip::ToFloat(AudioClip::ToPcm16(0.5f));
    for (std::size_t frames : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{1001}}) {
        const AudioClipPtr clip = AudioClip::Create(std::vector<float>(frames, 0.5f), 1, RATE);
        for (float pitch : {0.5f, 1.0f, 1.37f, 2.0f, 3.3f, Mixer::MAX_PITCH}) {
            Mixer mixer(RATE, 2);
            const VoiceHandle voice = mixer.Play(clip, {1.0f, pitch, 0.0f});
            std::vector<float> out(2 * (2 * frames + 8));
            mixer.Mix(out.data(), out.size() / 2);
            EXPECT_FALSE(mixer.IsPlaying(voice));
            const auto sounding = static_cast<std::size_t>(std::ceil(static_cast<double>(frames) / pitch - 1e-9));
            for (std::size_t i = 0; i < out.size() / 2; ++i) {
                const float sample = out[2 * i];
                if (i < sounding) {
                    ASSERT_GT(sample, 0.0f) << frames << " frames at pitch " << pitch << ", frame " << i;
                    ASSERT_LE(sample, level) << frames << " frames at pitch " << pitch << ", frame " << i;
                } else {
                    ASSERT_EQ(sample, 0.0f) << frames << " frames at pitch " << pitch << ", frame " << i;
                }
            }
            // The last sound: between two frames of the clip, or the last frame towards silence.
            const double lastPosition = static_cast<double>(sounding - 1) * pitch;
            const double fraction = lastPosition - std::floor(lastPosition);
            const bool onLastFrame = static_cast<std::size_t>(lastPosition) + 1 == frames;
            EXPECT_NEAR(out[2 * (sounding - 1)], onLastFrame ? level * (1.0 - fraction) : level, 1e-4)
                << frames << " frames at pitch " << pitch;
        }
    }
}

}  // namespace
}  // namespace engine::audio
