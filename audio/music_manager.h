#pragma once

#include <cstddef>

#include "audio/audio_context.h"
#include "audio/audio_source.h"
#include "engine/core/component.h"

namespace audio {

// Plays one background song at a time, on the application object, for the whole run of the
// game: scene changes never interrupt it, and a scene asking for the song already playing
// leaves it running. Songs come from the current theme and follow theme switches; loudness is
// the music volume setting times the song's loudness factor.
//
// A song whose clip is still being produced (ThemeAudio renders them in the background) starts
// at the end of the first frame in which its clip is there, as long as it is still the song
// asked for.
class MusicManager : public engine::Component {
public:
    static constexpr int SONG_NONE = 0;
    static constexpr int SONG_LEVEL = 1;
    static constexpr int SONG_MINIGAME = 2;
    static constexpr int SONG_MENU = 3;
    static constexpr int SONG_RUNNING = 4;
    static constexpr int SONG_COMPLETE_BAD = 5;
    static constexpr int SONG_COMPLETE_GOOD = 6;
    static constexpr int SONG_COMPLETE_GREAT = 7;
    static constexpr int SONG_COMPLETE_MEDAL = 8;

    // `context` and `mixer` outlive the component.
    MusicManager(AudioContext& context, engine::audio::Mixer& mixer);

    // The voice of the music: never cut by the mixer, centred, at normal pitch.
    AudioSource audioSource;

    void PlayLevelMusic() { PlaySong(SONG_LEVEL); }
    void PlayMinigameMusic() { PlaySong(SONG_MINIGAME); }
    void PlayMenuMusic() { PlaySong(SONG_MENU); }
    void PlayRunningMusic() { PlaySong(SONG_RUNNING); }
    void PlayLevelCompleteBadMusic() { PlaySong(SONG_COMPLETE_BAD); }
    void PlayLevelCompleteGoodMusic() { PlaySong(SONG_COMPLETE_GOOD); }
    void PlayLevelCompleteGreatMusic() { PlaySong(SONG_COMPLETE_GREAT); }
    void PlayLevelCompleteMedalMusic() { PlaySong(SONG_COMPLETE_MEDAL); }
    // Any song by number; a number outside 1..8 stops the music.
    void PlaySong(int song);
    void StopMusic();

    // Re-applies the loudness: clamp(music volume / 100, 0, 1) x GetVolumeAdjustment().
    // The settings screen calls it while the music slider moves.
    void UpdateVolume();
    // The loudness factor of the current song (0.4 for most, 0.6 minigame, 0.5 medal; 0
    // without a song).
    float GetVolumeAdjustment() const;
    // The common step of every request: the same clip object as the voice holds changes
    // nothing at all (no restart, no loudness); otherwise the old clip stops and `clip`, when
    // given, starts from its beginning, looping or not; then the loudness is applied.
    void ChangeMusic(const engine::audio::AudioClipPtr& clip, bool loop);

    int currentSong() const { return currentSong_; }
    int themeCounter() const { return themeCounter_; }

    // The song's clip slot in ThemeSounds and whether it loops; SONG_NONE and unknown songs
    // answer ThemeSounds::SLOT_COUNT.
    static std::size_t SongSlot(int song);
    static bool SongLoops(int song);
    static float SongVolumeAdjustment(int song);

protected:
    // Remembers the theme counter and applies the loudness.
    void Start() override;
    // After every frame: follows a theme switch (songs 1..4 start again with the new theme's
    // clip; completion songs play on), or starts the asked-for song whose clip just arrived.
    void LateUpdate() override;

private:
    engine::audio::AudioClipPtr ClipOf(int song) const;

    AudioContext& context_;
    int currentSong_ = SONG_NONE;
    int themeCounter_ = 0;
};

}  // namespace audio
