/*
 * Picks a SoundFont path once at construction and creates the note renderer on demand. RenderNotes
 * and Idle share that renderer under the mutex, so Idle waits for a running render to finish, and
 * the next note render after it creates a new one.
 */
#include "audio/clip_renderer.h"

#include <filesystem>

#include "engine/audio/synth/synth.h"

namespace audio {

EngineClipRenderer::EngineClipRenderer()
    : EngineClipRenderer({engine::audio::NoteRenderer::FLUID_R3_PATH, engine::audio::NoteRenderer::TIM_GM6MB_PATH}) {}

EngineClipRenderer::EngineClipRenderer(std::vector<std::string> soundFontPaths) {
    for (const std::string& path : soundFontPaths) {
        std::error_code error;
        // With an error code, a path that cannot be examined is skipped instead of throwing. If
        // none fits, the path stays empty and RenderNotes returns nothing.
        if (std::filesystem::is_regular_file(path, error)) {
            soundFontPath_ = path;
            break;
        }
    }
}

std::optional<engine::audio::SampleBuffer> EngineClipRenderer::RenderNotes(const engine::audio::NoteSequence& notes,
                                                                           const std::atomic<bool>* cancel) {
    std::lock_guard lock(mutex_);
    if (soundFontPath_.empty() || (cancel && cancel->load())) {
        return std::nullopt;  // no SoundFont, or quitting: not even worth loading one
    }
    if (!notes_) {
        notes_ = std::make_unique<engine::audio::NoteRenderer>(std::vector<std::string>{soundFontPath_});
    }
    return notes_->Render(notes, cancel);
}

engine::audio::SampleBuffer EngineClipRenderer::RenderSynth(const engine::audio::SynthSound& sound) {
    return engine::audio::Synth::Render(sound);
}

void EngineClipRenderer::Idle() {
    std::lock_guard lock(mutex_);
    notes_.reset();
}

}  // namespace audio
