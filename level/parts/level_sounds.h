#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Runtime;
}

namespace level {

// The sounds of the puzzle levels go through these calls: effects by the name of the current
// theme's clip slot ("cupSink", "componentBind"), music by the music player's song numbers.
// They reach the application object's players when it has them and do nothing otherwise
// (the level checker, tests without an application object).
//
// For tests the calls can also be written to a log (SoundLog), which is how hit-sound timing
// and completion music are checked without listening.
struct SoundRecord {
    std::string clip;  // slot name, or "song:<n>" for a music request (0 = stop)
    float volume = 0.0f;
    float pitch = 0.0f;
    float pan = 0.0f;
};

class SoundLog {
public:
    // Off at process start; the log keeps at most MAX_RECORDS entries.
    static constexpr std::size_t MAX_RECORDS = 4096;
    static void SetRecording(bool recording);
    static bool recording();
    static const std::vector<SoundRecord>& Records();
    static void Clear();
    // How many records carry this clip name.
    static int Count(std::string_view clip);
    static void Add(SoundRecord record);
};

// Plays the theme's clip of that slot on the effect player (nothing while fast-forwarding,
// nothing for an unknown slot or an empty clip).
void PlaySoundEffect(std::string_view clip, float volume, float pitch, float stereoPan);
// The theme's button click.
void PlayUIClick();
// A MusicManager song number (1 level, 4 running, 6..8 completion); 0 stops the music.
void PlayMusic(int song);
// A pitch uniformly in [0.95, 1.05] from the game's random source.
float RandomPitch(engine::Runtime& runtime);
// The sound-effects volume setting / 100, clamped to [0, 1]; 1 without an application object.
float SoundEffectsVolume01();

}  // namespace level
