/*
 * Asks the music player for songs and checks what reaches the mixer: the clip, its looping, its
 * volume and whether its voice goes on or is replaced. A request takes its clip from the context's
 * current theme and starts it at once if it is there. Theme switches and clips that arrive late
 * are noticed only when a frame runs, so tests change the context first and then call Frame. Voice
 * handles saved before a change tell a restarted song from one that played on.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/audio/players_fixture.h"

namespace audio::test {
namespace {

// A song request as a scene makes it. (A plain function object rather than a pointer to the
// member: GCC 12's undefined-behaviour sanitizer miscompiles member-pointer calls made from a
// class with two bases, as these parameterised fixtures are.)
using Request = std::function<void(MusicManager&)>;

// One song with what its request must lead to; the factor is the voice's volume when the music
// setting is at 100.
struct SongCase {
    const char* name;
    Request request;
    int song;
    std::size_t slot;  // its clip in ThemeSounds
    bool loops;
    float factor;
};

// Googletest finds this by argument lookup, so it must stay in the namespace of SongCase. Without
// it a failure would print the raw bytes of the struct.
void PrintTo(const SongCase& c, std::ostream* os) { *os << c.name; }

// The slots follow the theme's clip order: 0 to 3 are the looping songs, 4 to 7 the completion
// songs that play once.
const SongCase SONGS[] = {
    {"Level", std::mem_fn(&MusicManager::PlayLevelMusic), MusicManager::SONG_LEVEL, 0, true, 0.4f},
    {"Minigame", std::mem_fn(&MusicManager::PlayMinigameMusic), MusicManager::SONG_MINIGAME, 1, true, 0.6f},
    {"Menu", std::mem_fn(&MusicManager::PlayMenuMusic), MusicManager::SONG_MENU, 2, true, 0.4f},
    {"Running", std::mem_fn(&MusicManager::PlayRunningMusic), MusicManager::SONG_RUNNING, 3, true, 0.4f},
    {"CompleteBad", std::mem_fn(&MusicManager::PlayLevelCompleteBadMusic), MusicManager::SONG_COMPLETE_BAD, 4, false, 0.4f},
    {"CompleteGood", std::mem_fn(&MusicManager::PlayLevelCompleteGoodMusic), MusicManager::SONG_COMPLETE_GOOD, 5, false, 0.4f},
    {"CompleteGreat", std::mem_fn(&MusicManager::PlayLevelCompleteGreatMusic), MusicManager::SONG_COMPLETE_GREAT, 6, false, 0.4f},
    {"CompleteMedal", std::mem_fn(&MusicManager::PlayLevelCompleteMedalMusic), MusicManager::SONG_COMPLETE_MEDAL, 7, false, 0.5f},
};

// PlayersTest is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EverySong : public PlayersTest, public ::testing::WithParamInterface<SongCase> {};

TEST_P(EverySong, PlaysItsThemeClipWithItsLoopingAndLoudness) {
    const SongCase& c = GetParam();
    c.request(*music);
    EXPECT_EQ(music->currentSong(), c.song);
    EXPECT_EQ(music->audioSource.clip(), themeA.Slot(c.slot));
    EXPECT_TRUE(music->audioSource.isPlaying());
    const engine::audio::VoiceParams params = mixer.Params(music->audioSource.voice());
    EXPECT_EQ(params.loop, c.loops);
    EXPECT_TRUE(params.keep) << "music is never cut for an effect";
    // The fixture leaves the music setting at 100, so the volume is the bare factor.
    EXPECT_FLOAT_EQ(params.volume, c.factor);
    EXPECT_FLOAT_EQ(music->GetVolumeAdjustment(), c.factor);
}

TEST_P(EverySong, ThemeSwitchRestartsOnlyTheFourLoopingSongs) {
    const SongCase& c = GetParam();
    c.request(*music);
    // Half a second of play moves the play head well past what the single frame after the switch
    // can reach, so a restart shows as a smaller position.
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    const engine::audio::VoiceHandle before = music->audioSource.voice();
    const double playedBefore = mixer.Position(before);
    ASSERT_GT(playedBefore, 0.0);

    SwitchTheme(themeB);
    // SwitchTheme only swaps the context's pointer and raises its counter; the player reacts to
    // the new counter during the next frame.
    EXPECT_EQ(music->audioSource.clip(), themeA.Slot(c.slot)) << "nothing changes before the frame ends";
    Frame();

    EXPECT_EQ(music->themeCounter(), context.counter);
    EXPECT_EQ(music->currentSong(), c.song);
    if (c.loops) {
        EXPECT_EQ(music->audioSource.clip(), themeB.Slot(c.slot));
        EXPECT_FALSE(mixer.IsPlaying(before));
        EXPECT_LT(mixer.Position(music->audioSource.voice()), playedBefore) << "the new clip starts from its start";
        EXPECT_FLOAT_EQ(MusicVolume(), c.factor);
    } else {
        EXPECT_EQ(music->audioSource.clip(), themeA.Slot(c.slot)) << "completion songs play on";
        EXPECT_EQ(music->audioSource.voice(), before);
        EXPECT_TRUE(mixer.IsPlaying(before));
    }
}

INSTANTIATE_TEST_SUITE_P(Music, EverySong, ::testing::ValuesIn(SONGS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayersTest, SameSongTwiceKeepsPlayingWithoutRestartOrNewLoudness) {
    music->PlayMenuMusic();  // the main menu
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    const engine::audio::VoiceHandle voice = music->audioSource.voice();
    const double position = mixer.Position(voice);
    // Half the setting would give 0.2 if the second request worked the loudness out again, so the
    // 0.4 below shows that it did not.
    context.musicVolume = 50.0f;  // changed without UpdateVolume
    music->PlayMenuMusic();       // the settings screen asks again
    Frame();
    EXPECT_EQ(music->audioSource.voice(), voice);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_GT(mixer.Position(voice), position);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f) << "the same clip changes nothing at all, loudness included";
}

// The setting is a percentage, held to 0 to 100 before it is multiplied by the song's factor. For
// the menu's 0.4, a setting of 50 gives 0.2, and 250 still gives 0.4 rather than 1.0.
struct VolumeCase {
    const char* name;
    Request request;
    float setting;
    float expected;
};

class MusicLoudness : public PlayersTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(MusicLoudness, SettingTimesFactorClamped) {
    context.musicVolume = GetParam().setting;
    GetParam().request(*music);
    EXPECT_FLOAT_EQ(MusicVolume(), GetParam().expected);
    EXPECT_TRUE(music->audioSource.isPlaying()) << "silent music keeps playing";
}

INSTANTIATE_TEST_SUITE_P(Music, MusicLoudness,
                         ::testing::Values(VolumeCase{"LevelAtHalf", std::mem_fn(&MusicManager::PlayLevelMusic), 50.0f, 0.2f},
                                           VolumeCase{"MinigameAtHalf", std::mem_fn(&MusicManager::PlayMinigameMusic), 50.0f, 0.3f},
                                           VolumeCase{"MedalAtHalf", std::mem_fn(&MusicManager::PlayLevelCompleteMedalMusic), 50.0f, 0.25f},
                                           VolumeCase{"MenuAtZero", std::mem_fn(&MusicManager::PlayMenuMusic), 0.0f, 0.0f},
                                           VolumeCase{"MenuAboveRange", std::mem_fn(&MusicManager::PlayMenuMusic), 250.0f, 0.4f},
                                           VolumeCase{"RunningBelowRange", std::mem_fn(&MusicManager::PlayRunningMusic), -20.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The new setting is applied by UpdateVolume without a frame in between: 0.25 times the minigame's
// 0.6 is 0.15.
TEST_F(PlayersTest, SliderMovesReachThePlayingSong) {
    music->PlayMinigameMusic();
    context.musicVolume = 25.0f;
    music->UpdateVolume();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.15f);
}

TEST_F(PlayersTest, StopMusicStopsAndForgetsTheSong) {
    music->PlayLevelMusic();
    // Saved before the stop, so the old voice itself can be checked afterwards.
    const engine::audio::VoiceHandle voice = music->audioSource.voice();
    music->StopMusic();
    EXPECT_EQ(music->currentSong(), MusicManager::SONG_NONE);
    EXPECT_EQ(music->audioSource.clip(), nullptr);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    SwitchTheme(themeB);
    Frame();
    EXPECT_EQ(music->audioSource.clip(), nullptr) << "a theme switch brings no song back";
}

TEST_F(PlayersTest, SwitchToTheSameClipsDoesNotRestart) {
    music->PlayLevelMusic();
    const engine::audio::VoiceHandle voice = music->audioSource.voice();
    // Only the counter moves and the clips stay the same objects, so a raised counter alone must
    // not restart a song.
    ++context.counter;  // the same theme selected again
    Frame();
    EXPECT_EQ(music->audioSource.voice(), voice);
    EXPECT_TRUE(mixer.IsPlaying(voice));
}

TEST_F(PlayersTest, SongStartsWhenItsClipArrives) {
    // The context keeps only this object's address, so a clip stored in it later is seen by the
    // next frame without another theme switch.
    ThemeSounds loading;  // the theme's clips are still being rendered
    SwitchTheme(loading);
    Frame();
    music->PlayLevelMusic();
    EXPECT_EQ(music->audioSource.clip(), nullptr);
    // The slot is asked for once, and the song stays pending until its clip turns up.
    EXPECT_EQ(context.wanted, std::vector<std::size_t>{0}) << "the loader is asked for levelMusic";
    Frame();
    EXPECT_FALSE(music->audioSource.isPlaying());

    loading.levelMusic = MakeClip(30.0);
    Frame();
    EXPECT_EQ(music->audioSource.clip(), loading.levelMusic);
    EXPECT_TRUE(music->audioSource.isPlaying());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
    EXPECT_TRUE(mixer.Params(music->audioSource.voice()).loop);
}

// A late clip may start only if its song is still the one wanted. The first half cancels the
// pending song with a stop, the second replaces it with a song whose clip is ready.
TEST_F(PlayersTest, ClipArrivingAfterStopOrAnotherRequestIsNotPlayed) {
    ThemeSounds loading;
    loading.menuMusic = MakeClip(30.0);
    SwitchTheme(loading);
    Frame();
    music->PlayLevelMusic();
    music->StopMusic();
    loading.levelMusic = MakeClip(30.0);
    Frame();
    EXPECT_EQ(music->audioSource.clip(), nullptr);

    music->PlayRunningMusic();  // not ready
    music->PlayMenuMusic();     // ready: plays
    loading.runningMusic = MakeClip(30.0);
    Frame();
    EXPECT_EQ(music->audioSource.clip(), loading.menuMusic);
}

TEST_F(PlayersTest, FinishedStingerIsNotPlayedAgain) {
    // Thirty frames last 0.5 s, well beyond this 0.1 s clip, so the stinger has ended by itself.
    themeA.levelCompleteGood = MakeClip(0.1);
    music->PlayLevelCompleteGoodMusic();
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_FALSE(music->audioSource.isPlaying());
    EXPECT_EQ(music->audioSource.clip(), themeA.levelCompleteGood) << "the voice still holds it";
    // The player compares clips and does not ask whether the voice has ended, so repeating the
    // request leaves the finished song silent.
    music->PlayLevelCompleteGoodMusic();
    EXPECT_FALSE(music->audioSource.isPlaying()) << "the same clip: not restarted";
}

TEST_F(PlayersTest, NoThemeMeansSilenceNotACrash) {
    context.sounds = nullptr;
    music->PlayLevelMusic();
    Frame();
    EXPECT_EQ(music->audioSource.clip(), nullptr);
    // The request is remembered even though there is no theme to take a clip from.
    EXPECT_EQ(music->currentSong(), MusicManager::SONG_LEVEL);
}

}  // namespace
}  // namespace audio::test
