/*
 * Plays the song last asked for through one voice, keeping the song number apart from the clip the
 * voice holds. PlaySong records the number, looks the clip up in the current theme and passes it
 * to ChangeMusic, which gets null while the clip is not there yet. LateUpdate closes that gap by
 * looking again after a frame, and it also reacts when the theme counter moves.
 */
#include "audio/music_manager.h"

#include <algorithm>
#include <array>

namespace audio {
namespace {

struct Song {
    std::size_t slot;
    bool loops;
    float volumeAdjustment;
};

// Indexed by song number 1..8.
constexpr std::array<Song, 8> SONGS = {{
    {0, true, 0.4f},   // level: levelMusic
    {1, true, 0.6f},   // minigame: minigameMusic
    {2, true, 0.4f},   // menu: menuMusic
    {3, true, 0.4f},   // running: runningMusic
    {4, false, 0.4f},  // complete, bad: levelCompleteBad
    {5, false, 0.4f},  // complete, good: levelCompleteGood
    {6, false, 0.4f},  // complete, great: levelCompleteGreat
    {7, false, 0.5f},  // complete, medal: levelCompleteMedal
}};

// Song n sits at index n - 1; the answer is null for a number outside 1..8, so callers test it
// before use.
const Song* Find(int song) {
    return song >= 1 && song <= static_cast<int>(SONGS.size()) ? &SONGS[static_cast<std::size_t>(song - 1)]
                                                               : nullptr;
}

}  // namespace

MusicManager::MusicManager(AudioContext& context, engine::audio::Mixer& mixer)
    : audioSource(mixer), context_(context) {
    audioSource.SetKeep(true);
}

std::size_t MusicManager::SongSlot(int song) {
    const Song* entry = Find(song);
    return entry != nullptr ? entry->slot : ThemeSounds::SLOT_COUNT;
}

bool MusicManager::SongLoops(int song) {
    const Song* entry = Find(song);
    return entry != nullptr && entry->loops;
}

float MusicManager::SongVolumeAdjustment(int song) {
    const Song* entry = Find(song);
    return entry != nullptr ? entry->volumeAdjustment : 0.0f;
}

engine::audio::AudioClipPtr MusicManager::ClipOf(int song) const {
    const ThemeSounds* sounds = context_.GetThemeSounds();
    return sounds != nullptr ? sounds->Slot(SongSlot(song)) : nullptr;
}

void MusicManager::PlaySong(int song) {
    if (Find(song) == nullptr) {
        StopMusic();
        return;
    }
    // Set before ChangeMusic, because UpdateVolume takes its factor from this number.
    currentSong_ = song;
    const engine::audio::AudioClipPtr clip = ClipOf(song);
    if (!clip) {
        // The null clip still goes on to ChangeMusic, so the old song stops now and there is
        // silence until LateUpdate finds the new clip.
        context_.WantClip(SongSlot(song));
    }
    ChangeMusic(clip, SongLoops(song));
}

void MusicManager::StopMusic() {
    currentSong_ = SONG_NONE;
    ChangeMusic(nullptr, false);
}

void MusicManager::ChangeMusic(const engine::audio::AudioClipPtr& clip, bool loop) {
    // Two nulls count as equal too, so stopping an already empty voice ends here.
    if (audioSource.clip() == clip) {
        return;
    }
    if (audioSource.clip()) {
        audioSource.SetClip(nullptr);  // stops it, then lets go of it
    }
    if (clip) {
        audioSource.SetClip(clip);
        audioSource.SetLoop(loop);
        audioSource.Play();
    }
    UpdateVolume();
}

void MusicManager::UpdateVolume() {
    // A setting of 50 with the level song gives 0.5 x 0.4 = 0.2.
    const float setting = std::clamp(context_.GetMusicVolume() / 100.0f, 0.0f, 1.0f);
    audioSource.SetVolume(setting * GetVolumeAdjustment());
}

float MusicManager::GetVolumeAdjustment() const { return SongVolumeAdjustment(currentSong_); }

void MusicManager::Start() {
    themeCounter_ = context_.GetThemeCounter();
    UpdateVolume();
}

void MusicManager::LateUpdate() {
    const int counter = context_.GetThemeCounter();
    if (counter != themeCounter_) {
        themeCounter_ = counter;
        // A range test, so the songs that follow a theme must keep the neighbouring numbers 1..4.
        if (currentSong_ >= SONG_LEVEL && currentSong_ <= SONG_RUNNING) {
            PlaySong(currentSong_);
        }
        return;
    }
    // A song number with an empty voice means the clip is still awaited.
    if (currentSong_ != SONG_NONE && !audioSource.clip()) {
        if (engine::audio::AudioClipPtr clip = ClipOf(currentSong_)) {
            ChangeMusic(clip, SongLoops(currentSong_));
        }
    }
}

}  // namespace audio
