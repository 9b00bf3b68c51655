#pragma once

#include <cstddef>

#include "audio/theme_sounds.h"

namespace audio {

// What the music and effect players need from the application: the current theme's sounds,
// the theme counter, the two volume settings and whether the game fast-forwards. The
// application object implements it; tests implement it with plain fields. Every call comes
// from the main loop.
class AudioContext {
public:
    virtual ~AudioContext() = default;

    // The current theme's clips; none before a theme is chosen (everything is then silent).
    virtual const ThemeSounds* GetThemeSounds() const = 0;
    // Grows on every theme switch.
    virtual int GetThemeCounter() const = 0;
    // The progress store's music and sound-effect volumes, 0..100 (read at every use).
    virtual float GetMusicVolume() const = 0;
    virtual float GetSoundEffectsVolume() const = 0;
    virtual bool IsFastForwarding() const = 0;
    // The music player asked for a clip of the current theme that is not ready yet: the clip
    // loader should produce it next (ThemeAudio::Prioritize). The player starts the song
    // itself once the clip is there.
    virtual void WantClip(std::size_t /*slot*/) {}
};

}  // namespace audio
