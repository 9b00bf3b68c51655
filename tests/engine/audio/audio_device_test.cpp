#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/null/null_audio_device.h"
#include "engine/audio/sdl/sdl_audio_device.h"

namespace engine::audio {
namespace {

AudioClipPtr Tone(std::size_t frames, int rate = AudioDevice::SAMPLE_RATE) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i] = (i % 40 < 20) ? 0.2f : -0.2f;
    }
    return AudioClip::Create(std::move(samples), 1, rate);
}

// The same game session twice: once on a mixer that mixes every frame's worth of samples (as
// the SDL callback does), once on the null device. Voices must start, change, loop and end on
// the same frames, with the same play heads.
TEST(NullAudioDevice, MatchesTheMixerDrivenDirectly) {
    constexpr int FRAMES = 240;
    Mixer mixed(AudioDevice::SAMPLE_RATE, 4);
    NullAudioDevice device(4);
    Mixer& advanced = device.GetMixer();
    const AudioClipPtr oneShot = Tone(7001);
    const AudioClipPtr loop = Tone(3333, 22050);
    const AudioClipPtr blip = Tone(900);

    struct Pair {
        VoiceHandle mixed, advanced;
    };
    std::vector<Pair> voices;
    const auto play = [&](const AudioClipPtr& clip, VoiceParams params) {
        voices.push_back({mixed.Play(clip, params), advanced.Play(clip, params)});
    };
    const auto change = [&](std::size_t voice, auto action) {
        action(mixed, voices[voice].mixed);
        action(advanced, voices[voice].advanced);
    };
    std::vector<float> buffer;
    bool wrapped = false;
    int lastLoopFrame = -1;
    double lastPosition = 0.0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const double seconds = frame % 3 == 0 ? 1.0 / 30.0 : 1.0 / 60.0;
        if (frame == 0) {
            play(oneShot, {1.0f, 1.3f});
            play(loop, {0.5f, 0.7f, -0.5f, true, true});
        }
        if (frame % 9 == 4) {
            play(blip, {0.8f, 0.9f + 0.05f * static_cast<float>(frame % 5), 0.3f});
        }
        if (frame == 50) {
            mixed.SetMasterVolume(0.7f);
            advanced.SetMasterVolume(0.7f);
        }
        if (frame == 60) {
            change(1, [](Mixer& mixer, VoiceHandle voice) { mixer.SetPitch(voice, 2.37f); });
        }
        if (frame == 100) {
            change(0, [](Mixer& mixer, VoiceHandle voice) { mixer.Stop(voice); });
        }
        if (frame == 140) {
            change(1, [](Mixer& mixer, VoiceHandle voice) { mixer.SetLoop(voice, false); });
        }
        const auto deviceFrames = static_cast<std::size_t>(seconds * AudioDevice::SAMPLE_RATE + 0.5);
        buffer.resize(deviceFrames * 2);
        mixed.Mix(buffer.data(), deviceFrames);
        mixed.ReleaseFinished();
        device.Advance(seconds);

        for (std::size_t i = 0; i < voices.size(); ++i) {
            ASSERT_EQ(mixed.IsPlaying(voices[i].mixed), advanced.IsPlaying(voices[i].advanced))
                << "voice " << i << " frame " << frame;
            ASSERT_EQ(mixed.Position(voices[i].mixed), advanced.Position(voices[i].advanced))
                << "voice " << i << " frame " << frame;
        }
        const double position = mixed.Position(voices[1].mixed);
        wrapped = wrapped || position < lastPosition;
        lastPosition = position;
        if (mixed.IsPlaying(voices[1].mixed)) {
            lastLoopFrame = frame;
        }
    }
    // The session did what it says: the loop wrapped, and ended soon after looping was
    // switched off; the pool's voices were reused (old handles went stale on both sides).
    EXPECT_TRUE(wrapped);
    EXPECT_GE(lastLoopFrame, 140);
    EXPECT_LT(lastLoopFrame, 150);
    EXPECT_GT(voices.size(), 20u);
    EXPECT_EQ(mixed.PlayingCount(), advanced.PlayingCount());
}

TEST(NullAudioDevice, AdvancesWholeFramesWithoutDrift) {
    NullAudioDevice device;
    for (int i = 0; i < 144 * 10; ++i) {
        device.Advance(1.0 / 144.0);
    }
    EXPECT_EQ(device.FramesAdvanced(), 10u * AudioDevice::SAMPLE_RATE);
    device.Advance(-1.0);
    device.Advance(0.0);
    EXPECT_EQ(device.FramesAdvanced(), 10u * AudioDevice::SAMPLE_RATE);

    // A one-second clip is playing after 0.99 s and has ended after 1 s.
    const VoiceHandle voice = device.GetMixer().Play(Tone(AudioDevice::SAMPLE_RATE));
    for (int i = 0; i < 99; ++i) {
        device.Advance(0.01);
    }
    EXPECT_TRUE(device.GetMixer().IsPlaying(voice));
    device.Advance(0.01);
    EXPECT_FALSE(device.GetMixer().IsPlaying(voice));
}

TEST(AudioDevice, FactoryPicksNullWhenHeadless) {
    EXPECT_EQ(CreateAudioDevice(true)->Name(), "null");
}

// SDL's dummy audio driver: a real audio thread calling the mixer, and no sound.
TEST(AudioDevice, SdlDeviceMixesOnItsOwnThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::unique_ptr<AudioDevice> device = SdlAudioDevice::Open(8);
    if (!device) {
        GTEST_SKIP() << "SDL has no audio device here";
    }
    Mixer& mixer = device->GetMixer();
    const VoiceHandle voice = mixer.Play(Tone(AudioDevice::SAMPLE_RATE / 20));  // 50 ms
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.IsPlaying(voice) && std::chrono::steady_clock::now() < deadline) {
        // Meanwhile the main loop keeps changing voices, as the game does.
        mixer.SetVolume(voice, 0.5f);
        device->Advance(0.005);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

// The game's device opens its output on a thread of its own: voices play at once, moved on by
// the frame's time until the card takes over, and a device dropped while opening waits for it.
TEST(AudioDevice, DeviceOpeningInTheBackgroundPlaysAtOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    {
        const std::unique_ptr<AudioDevice> dropped = CreateAudioDevice(false, 8);
    }
    const std::unique_ptr<AudioDevice> device = CreateAudioDevice(false, 8);
    Mixer& mixer = device->GetMixer();
    const VoiceHandle voice = mixer.Play(Tone(AudioDevice::SAMPLE_RATE / 20));  // 50 ms
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.IsPlaying(voice) && std::chrono::steady_clock::now() < deadline) {
        device->Advance(0.005);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_TRUE(device->Name() == "sdl" || device->Name() == "null");
}

}  // namespace
}  // namespace engine::audio
