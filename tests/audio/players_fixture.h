#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_context.h"
#include "audio/music_manager.h"
#include "audio/sound_effects_manager.h"
#include "engine/audio/mixer.h"
#include "engine/core/runtime.h"

namespace audio::test {

// The application as the players see it: plain fields a test sets.
struct FakeContext : AudioContext {
    const ThemeSounds* sounds = nullptr;
    int counter = 1;
    float musicVolume = 100.0f;
    float effectsVolume = 100.0f;
    bool fastForwarding = false;
    std::vector<std::size_t> wanted;

    const ThemeSounds* GetThemeSounds() const override { return sounds; }
    int GetThemeCounter() const override { return counter; }
    float GetMusicVolume() const override { return musicVolume; }
    float GetSoundEffectsVolume() const override { return effectsVolume; }
    bool IsFastForwarding() const override { return fastForwarding; }
    void WantClip(std::size_t slot) override { wanted.push_back(slot); }
};

// A mono clip of `seconds` at 48 kHz; every call makes a new clip object.
inline engine::audio::AudioClipPtr MakeClip(double seconds, const std::string& name = "clip") {
    return engine::audio::AudioClip::Create(std::vector<float>(static_cast<std::size_t>(seconds * 48000), 0.25f), 1,
                                            48000, name);
}

// Both players on one persistent object, as the application object holds them, over a mixer
// without a device (time moves with Frame). Theme A is current; B is another theme with a
// clip of its own in every slot.
class PlayersTest : public ::testing::Test {
protected:
    static constexpr int POOL = 4;

    void SetUp() override {
        for (std::size_t i = 0; i < ThemeSounds::SLOT_COUNT; ++i) {
            themeA.SetSlot(i, MakeClip(i < ThemeSounds::FIRST_STINGER ? 30.0 : 2.0, "A"));
            themeB.SetSlot(i, MakeClip(i < ThemeSounds::FIRST_STINGER ? 30.0 : 2.0, "B"));
        }
        context.sounds = &themeA;
        engine::Object* object = runtime.world().CreateObject("GlobalState");
        object->DontDestroyOnLoad();
        music = object->AddComponent<MusicManager>(context, mixer);
        effects = object->AddComponent<SoundEffectsManager>(context, mixer, POOL);
        Frame();  // Start: the players remember the theme counter
    }

    // One frame of the game and of the mixer's play heads.
    void Frame(double seconds = 1.0 / 60.0) {
        runtime.Step(seconds);
        mixer.Advance(static_cast<std::size_t>(seconds * mixer.SampleRate()));
    }
    void SwitchTheme(const ThemeSounds& sounds) {
        context.sounds = &sounds;
        ++context.counter;
    }
    float MusicVolume() const { return mixer.Params(music->audioSource.voice()).volume; }

    engine::Runtime runtime;
    engine::audio::Mixer mixer{48000, 32};
    FakeContext context;
    ThemeSounds themeA, themeB;
    MusicManager* music = nullptr;
    SoundEffectsManager* effects = nullptr;
};

}  // namespace audio::test
