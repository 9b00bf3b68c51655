/*
 * Checks how sound effects are spread over a fixed pool of voices used as a ring. An effect that
 * plays takes the voice at nextSlot and moves that index on, wrapping at the end, while looping
 * noise has a voice of its own outside the pool. Volume setting, theme sounds and the fast-forward
 * flag come from the fixture's shared context, which the tests change between calls. What is
 * really sounding is asked of the mixer through voice handles.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/audio/players_fixture.h"

namespace audio::test {
namespace {

TEST_F(PlayersTest, PoolIsCreatedIdle) {
    ASSERT_EQ(effects->numAudioSourceSlots, POOL);
    ASSERT_EQ(effects->audioSourceSlots.size(), static_cast<std::size_t>(POOL));
    for (const AudioSource& voice : effects->audioSourceSlots) {
        EXPECT_EQ(voice.clip(), nullptr);
        EXPECT_FALSE(voice.isPlaying());
        EXPECT_FALSE(voice.loop());
        EXPECT_FALSE(voice.keep());
        EXPECT_FLOAT_EQ(voice.pan(), 0.0f);
    }
    EXPECT_EQ(effects->nextSlot, 0);
    EXPECT_EQ(mixer.PlayingCount(), 0);
    // A second manager asked for zero voices still gets one, so its nextSlot has a voice to point
    // at.
    SoundEffectsManager* none = runtime.world().CreateObject("x")->AddComponent<SoundEffectsManager>(context, mixer, 0);
    EXPECT_EQ(none->audioSourceSlots.size(), 1u) << "a pool always has a voice";
}

TEST_F(PlayersTest, EffectPlaysWithSettingVolumePitchAndPan) {
    // The setting is a percentage that scales the volume of the call: 0.8 * 50 / 100 = 0.4.
    context.effectsVolume = 50.0f;
    effects->PlaySoundEffect(themeA.pegHit, 0.8f, 1.05f, -0.6f);
    const AudioSource& voice = effects->audioSourceSlots[0];
    ASSERT_TRUE(voice.isPlaying());
    EXPECT_EQ(voice.clip(), themeA.pegHit);
    // Reading the parameters back from the mixer checks what reached the voice, not just what was
    // asked for.
    const engine::audio::VoiceParams params = mixer.Params(voice.voice());
    EXPECT_FLOAT_EQ(params.volume, 0.4f);
    EXPECT_FLOAT_EQ(params.pitch, 1.05f);
    EXPECT_FLOAT_EQ(params.pan, -0.6f);
    EXPECT_FALSE(params.loop);
    EXPECT_EQ(effects->nextSlot, 1);

    context.effectsVolume = 100.0f;  // read at every call
    // The first voice is still busy, so this effect lands in slot 1. At setting 100 its volume
    // stays 0.8.
    effects->PlaySoundEffect(themeA.pegHit, 0.8f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(mixer.Params(effects->audioSourceSlots[1].voice()).volume, 0.8f);
}

TEST_F(PlayersTest, UiClickAndRefusalUseTheirThemeClips) {
    context.effectsVolume = 50.0f;
    effects->PlayUIClick();
    // At setting 50 the click comes out at 0.5 and the refusal at 0.4, so they ask for 1.0 and
    // 0.8. The refusal borrows the matchReset clip.
    effects->PlayUnallowedSoundEffect();
    EXPECT_EQ(effects->audioSourceSlots[0].clip(), themeA.uiButtonClick);
    EXPECT_FLOAT_EQ(mixer.Params(effects->audioSourceSlots[0].voice()).volume, 0.5f);
    EXPECT_EQ(effects->audioSourceSlots[1].clip(), themeA.matchReset);
    EXPECT_FLOAT_EQ(mixer.Params(effects->audioSourceSlots[1].voice()).volume, 0.4f);
}

TEST_F(PlayersTest, NextEffectCutsOffTheOldestWhenAllVoicesAreBusy) {
    // The handles are kept because slot 0 is used again below: its old handle must report silence
    // while the slot itself is playing.
    std::vector<engine::audio::VoiceHandle> voices;
    for (int i = 0; i < POOL; ++i) {
        // Takes a different effect clip for each voice, so POOL must not exceed the number of
        // effect slots from FIRST_EFFECT on.
        effects->PlaySoundEffect(themeA.Slot(ThemeSounds::FIRST_EFFECT + static_cast<std::size_t>(i)));
        voices.push_back(effects->audioSourceSlots[static_cast<std::size_t>(i)].voice());
    }
    EXPECT_EQ(mixer.PlayingCount(), POOL);
    EXPECT_EQ(effects->nextSlot, 0) << "back to the start of the pool";

    effects->PlaySoundEffect(themeA.explosion);
    EXPECT_FALSE(mixer.IsPlaying(voices[0])) << "the first effect was cut off";
    for (int i = 1; i < POOL; ++i) {
        EXPECT_TRUE(mixer.IsPlaying(voices[static_cast<std::size_t>(i)]));
    }
    EXPECT_EQ(effects->audioSourceSlots[0].clip(), themeA.explosion);
    EXPECT_TRUE(effects->audioSourceSlots[0].isPlaying());
    EXPECT_EQ(effects->nextSlot, 1);
    // The new effect replaces one voice, so the number playing does not grow.
    EXPECT_EQ(mixer.PlayingCount(), POOL);
}

TEST_F(PlayersTest, EffectWithoutClipChangesNothing) {
    effects->PlaySoundEffect(themeA.coinCollect);
    const engine::audio::VoiceHandle playing = effects->audioSourceSlots[0].voice();
    // A null clip must return before a voice is taken. Otherwise it would use up slot 1, or cut
    // off a running effect once the pool is full.
    effects->PlaySoundEffect(nullptr, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(effects->nextSlot, 1);
    EXPECT_EQ(effects->audioSourceSlots[1].clip(), nullptr);
    EXPECT_TRUE(mixer.IsPlaying(playing));
    EXPECT_EQ(mixer.PlayingCount(), 1);

    ThemeSounds empty;  // a theme whose clips are not ready
    context.sounds = &empty;
    effects->PlayUIClick();
    effects->PlayUnallowedSoundEffect();
    // No theme at all has to be handled as quietly as a theme with empty slots.
    context.sounds = nullptr;
    effects->PlayUIClick();
    EXPECT_EQ(effects->nextSlot, 1);
    EXPECT_EQ(mixer.PlayingCount(), 1);
}

TEST_F(PlayersTest, FastForwardSoundsOnlyItsNoise) {
    music->PlayRunningMusic();
    // What the application does when fast-forward is pressed.
    context.fastForwarding = true;
    music->StopMusic();
    effects->StartFastForwardNoise();

    effects->PlaySoundEffect(themeA.ballHit1);
    effects->PlayUIClick();
    // While the flag is set, effects and clicks are dropped without taking a voice, which is why
    // the effect played after the release lands in slot 0.
    EXPECT_EQ(effects->nextSlot, 0);
    EXPECT_EQ(effects->audioSourceSlots[0].clip(), nullptr);
    ASSERT_TRUE(effects->backgroundNoise.isPlaying());
    EXPECT_EQ(effects->backgroundNoise.clip(), themeA.fastForward);
    const engine::audio::VoiceParams noise = mixer.Params(effects->backgroundNoise.voice());
    EXPECT_TRUE(noise.loop);
    EXPECT_TRUE(noise.keep);
    EXPECT_FLOAT_EQ(noise.volume, 0.5f);
    EXPECT_EQ(mixer.PlayingCount(), 1) << "no music, no effects: only the noise";

    // Released.
    context.fastForwarding = false;
    // Taken before the stop, so the mixer can be asked about this very playback afterwards.
    const engine::audio::VoiceHandle noiseVoice = effects->backgroundNoise.voice();
    effects->StopBackgroundNoise();
    music->PlayRunningMusic();
    EXPECT_FALSE(mixer.IsPlaying(noiseVoice));
    EXPECT_EQ(effects->backgroundNoise.clip(), nullptr);
    effects->PlaySoundEffect(themeA.ballHit1);
    EXPECT_TRUE(effects->audioSourceSlots[0].isPlaying());
}

TEST_F(PlayersTest, BackgroundNoiseIsReplacedAndFollowsTheSetting) {
    context.effectsVolume = 40.0f;
    effects->StartBackgroundNoise(themeA.ballRolling, 0.5f);
    const engine::audio::VoiceHandle first = effects->backgroundNoise.voice();
    // Starting a noise ends the one before it, so the count stays at one. The new volume is 1.0 *
    // 40 / 100 = 0.4.
    effects->StartBackgroundNoise(themeA.fastForward, 1.0f);
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_EQ(effects->backgroundNoise.clip(), themeA.fastForward);
    EXPECT_FLOAT_EQ(mixer.Params(effects->backgroundNoise.voice()).volume, 0.4f);
    EXPECT_EQ(mixer.PlayingCount(), 1);
    // Starting with a null clip still stops the running noise and puts nothing in its place.
    effects->StartBackgroundNoise(nullptr, 1.0f);
    EXPECT_EQ(mixer.PlayingCount(), 0);
    effects->StopBackgroundNoise();  // twice is harmless
}

TEST_F(PlayersTest, RandomClipIsOneOfTheGivenUniformly) {
    // An empty list gives null, which PlaySoundEffect accepts and ignores.
    EXPECT_EQ(effects->GetRandomAudioClip({}), nullptr);
    const std::vector<engine::audio::AudioClipPtr> hits = {themeA.ballHit1, themeA.ballHit2, themeA.ballHit3};
    // Keyed by the clip's address, so the number of keys is the number of different clips drawn.
    std::map<const engine::audio::AudioClip*, int> seen;
    // Each clip is expected 200 times in 600 draws, with a standard deviation of about 11.5. The
    // limit of 140 lies some five deviations lower, so an even choice practically cannot fail by
    // chance.
    for (int i = 0; i < 600; ++i) {
        ++seen[effects->GetRandomAudioClip(hits).get()];
    }
    ASSERT_EQ(seen.size(), hits.size());
    for (const auto& clip : hits) {
        EXPECT_GT(seen[clip.get()], 140) << "each of three clips about a third of the time";
    }
}

}  // namespace
}  // namespace audio::test
