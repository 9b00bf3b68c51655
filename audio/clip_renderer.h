#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sample_buffer.h"
#include "engine/audio/fluid/note_renderer.h"
#include "engine/audio/note_sequence.h"
#include "engine/audio/synth/synth_sound.h"

namespace audio {

// Turns the two kinds of sound source into float samples (ProduceClip finishes them into a
// clip). ThemeAudio calls it on its worker thread, one call at a time. Tests give it a fake
// that makes short sounds quickly and counts calls.
class ClipRenderer {
public:
    virtual ~ClipRenderer() = default;

    // Nothing when the notes cannot be rendered (no SoundFont), or when cancel (if given) was
    // set by another thread during the render: a song's render then stops within
    // milliseconds.
    virtual std::optional<engine::audio::SampleBuffer> RenderNotes(const engine::audio::NoteSequence& notes,
                                                                   const std::atomic<bool>* cancel) = 0;
    virtual engine::audio::SampleBuffer RenderSynth(const engine::audio::SynthSound& sound) = 0;
    // The SoundFont note renders use, empty when there is none: part of their cache key, so a
    // different SoundFont never answers with another one's renders.
    virtual std::string SoundFontPath() const = 0;
    // The worker has nothing left to do: a good moment to let go of large things.
    virtual void Idle() {}
};

// The game's renderer: FluidSynth with a General MIDI SoundFont for notes, the engine's Synth
// for synthesised sounds. The SoundFont loads at the first note render (never on a start whose
// clips all come from the cache) and is let go when the worker goes idle (FluidR3 holds tens
// of megabytes while loaded).
class EngineClipRenderer final : public ClipRenderer {
public:
    // FluidR3 GM, else TimGM6mb: the first of `soundFontPaths` that exists is used.
    EngineClipRenderer();
    explicit EngineClipRenderer(std::vector<std::string> soundFontPaths);

    std::optional<engine::audio::SampleBuffer> RenderNotes(const engine::audio::NoteSequence& notes,
                                                           const std::atomic<bool>* cancel) override;
    engine::audio::SampleBuffer RenderSynth(const engine::audio::SynthSound& sound) override;
    std::string SoundFontPath() const override { return soundFontPath_; }
    void Idle() override;

private:
    std::string soundFontPath_;
    std::mutex mutex_;
    std::unique_ptr<engine::audio::NoteRenderer> notes_;
};

}  // namespace audio
