#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sample_buffer.h"
#include "engine/audio/note_sequence.h"

namespace engine::audio {

// Turns note sequences into samples offline with FluidSynth and a General MIDI SoundFont, at
// 48 kHz stereo. No audio driver is involved: the game renders its songs and jingles once and
// plays the clips on the Mixer like any other sound.
//
// The SoundFont is loaded once per process and shared by every renderer using the same file;
// it is freed when the last renderer holding it goes away. Sample data is loaded on demand,
// while a render plays an instrument (measured with FluidR3: 13 MB of heap and 17 MB resident
// once loaded, and a peak of about 80 MB resident while rendering a four-part song, against
// 160 MB resident with every sample in memory; loading takes 20-30 ms instead of 160 ms).
//
// Renders are deterministic: each uses a fresh synthesiser (reverb, chorus and voices start
// empty), so the same sequence gives the same samples whatever was rendered before. A render
// of 30 s of music takes about half a second: call Render off the main loop for songs.
class NoteRenderer {
public:
    static constexpr const char* FLUID_R3_PATH = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    static constexpr const char* TIM_GM6MB_PATH = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    static constexpr int SAMPLE_RATE = 48000;
    // FluidSynth's master gain (its own default of 0.2 is far too quiet); with it the
    // four-part demo tune peaks near -3 dBFS. Renders are float: a louder passage is not clipped
    // before a recipe's gain or normalising brings it back under full scale.
    static constexpr double GAIN = 0.9;
    // A one-shot ends when every voice has died out and the output is below SILENCE; the
    // release after the last note is cut at MAX_TAIL_SECONDS in any case.
    static constexpr double MAX_TAIL_SECONDS = 8.0;
    static constexpr float SILENCE = 1.0e-4f;  // -80 dB
    // Notes starting later than this are left out (a guard against runaway allocations).
    static constexpr double MAX_SECONDS = 600.0;

    // FluidR3 GM, else TimGM6mb.
    NoteRenderer();
    // The first of `soundFontPaths` that loads.
    explicit NoteRenderer(const std::vector<std::string>& soundFontPaths);
    ~NoteRenderer();
    NoteRenderer(const NoteRenderer&) = default;
    NoteRenderer& operator=(const NoteRenderer&) = default;

    // A SoundFont is loaded.
    bool Ready() const { return bank_ != nullptr; }
    // The SoundFont in use; empty when none loaded.
    std::string SoundFontPath() const;

    // Renders the whole sequence into stereo float samples at SAMPLE_RATE (made into a clip by
    // the caller, after any finishing steps); nothing when no SoundFont is loaded. Any thread may call it; renders of the process take turns. With a cancel
    // flag, the render looks at it every tenth of a second of music (about 2 ms of work) and
    // gives up, returning nothing, once another thread set it; the samples of a render that
    // runs to its end are the same with or without one.
    std::optional<SampleBuffer> Render(const NoteSequence& sequence,
                                       const std::atomic<bool>* cancel = nullptr) const;

private:
    struct Bank;
    std::shared_ptr<Bank> bank_;
};

}  // namespace engine::audio
