/*
 * Passes each sound request to the application's players after offering it to a process-wide log.
 * The log comes first, before the application object, its players or the clip slot are checked, so
 * a test without them still sees what was asked for. A missing player or slot ends the call
 * silently.
 */
#include "level/parts/level_sounds.h"

#include <algorithm>

#include "app/global_state.h"
#include "audio/music_manager.h"
#include "audio/sound_effects_manager.h"
#include "audio/theme_sounds.h"
#include "engine/core/runtime.h"

namespace level {

namespace {

struct LogState {
    bool recording = false;
    std::vector<SoundRecord> records;
};

LogState& Log() {
    // Built on first use, so a call made while other globals are still being set up finds it
    // ready.
    static LogState state;
    return state;
}

}  // namespace

void SoundLog::SetRecording(bool recording) {
    Log().recording = recording;
}
bool SoundLog::recording() {
    return Log().recording;
}
const std::vector<SoundRecord>& SoundLog::Records() {
    return Log().records;
}
void SoundLog::Clear() {
    Log().records.clear();
}

int SoundLog::Count(std::string_view clip) {
    return static_cast<int>(std::count_if(Log().records.begin(), Log().records.end(),
                                          [clip](const SoundRecord& r) { return r.clip == clip; }));
}

void SoundLog::Add(SoundRecord record) {
    LogState& log = Log();
    // A full log drops new records and keeps the oldest, so Count stops rising until Clear.
    if (log.recording && log.records.size() < MAX_RECORDS) log.records.push_back(std::move(record));
}

void PlaySoundEffect(std::string_view clip, float volume, float pitch, float stereoPan) {
    SoundLog::Add({std::string(clip), volume, pitch, stereoPan});
    app::GlobalState* g = app::GlobalState::instance;
    if (!g || !g->soundEffectsManager) return;
    const audio::ThemeSounds* sounds = g->GetThemeSounds();
    int slot = audio::ThemeSounds::SlotIndex(clip);
    // The sign is tested before the cast below, where a negative slot would become a huge index.
    if (!sounds || slot < 0) return;
    g->soundEffectsManager->PlaySoundEffect(sounds->Slot(static_cast<std::size_t>(slot)), volume,
                                            pitch, stereoPan);
}

void PlayUIClick() {
    SoundLog::Add({"uiButtonClick", 1.0f, 1.0f, 0.0f});
    app::GlobalState* g = app::GlobalState::instance;
    if (g && g->soundEffectsManager) g->soundEffectsManager->PlayUIClick();
}

void PlayMusic(int song) {
    SoundLog::Add({"song:" + std::to_string(song), 0.0f, 0.0f, 0.0f});
    app::GlobalState* g = app::GlobalState::instance;
    if (!g || !g->musicManager) return;
    if (song == audio::MusicManager::SONG_NONE) {
        g->musicManager->StopMusic();
    } else {
        g->musicManager->PlaySong(song);
    }
}

float RandomPitch(engine::Runtime& runtime) {
    return runtime.random().Range(0.95f, 1.05f);
}

float SoundEffectsVolume01() {
    app::GlobalState* g = app::GlobalState::instance;
    if (!g) return 1.0f;
    // A setting of 50 gives 0.5, and 130 is held at 1.
    return std::clamp(g->GetSoundEffectsVolume() / 100.0f, 0.0f, 1.0f);
}

}  // namespace level
