// audio_render: writes the engine's demo tune and synthesised effects as WAV files, so a person
// can listen to what the note renderer, the synthesiser and the mixer make.
//
//   audio_render [OUTPUT_FOLDER]      (default: ./audio_render_out)
//
// Prints, per file: length, peak, RMS (dBFS) and, for loops, how large the jump across the
// seam is next to the largest jump inside the clip (at most 1 means the seam is inaudible).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/demo_tune.h"
#include "engine/audio/fluid/note_renderer.h"
#include "engine/audio/mixer.h"
#include "engine/audio/synth/synth.h"
#include "audio/machine_sounds.h"
#include "engine/audio/wav_writer.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::AudioClipPtr;

// Full scale 1.0 gives 0 dB and 0.5 about -6. Silence has no finite logarithm, so -999 stands in
// for it and the table still prints a number.
double Decibels(double value) { return value > 0.0 ? 20.0 * std::log10(value) : -999.0; }

// Largest step between neighbouring frames across the seam, over the largest step inside.
double SeamRatio(const AudioClip& clip) {
    const std::size_t frames = clip.Frames();
    double inside = 0.0;
    double seam = 0.0;
    for (int channel = 0; channel < clip.Channels(); ++channel) {
        // Starts at 1 because each frame is compared with the one before it.
        for (std::size_t i = 1; i < frames; ++i) {
            inside = std::max(inside, static_cast<double>(std::fabs(clip.At(i, channel) - clip.At(i - 1, channel))));
        }
        // When a clip repeats, its last frame is followed by its first, so that step is the jump a
        // listener would hear.
        seam = std::max(seam, static_cast<double>(std::fabs(clip.At(0, channel) - clip.At(frames - 1, channel))));
    }
    // Both maxima run over all channels, so the worst seam is set against the worst inner step:
    // 0.05 over 0.1 gives 0.5. If nothing moves inside the clip, first and last frames are equal
    // as well, and 0 is returned without dividing.
    return inside > 0.0 ? seam / inside : 0.0;
}

// Writes one clip and prints its row. False means that nothing was rendered or that the file could
// not be written, and main carries on with the next clip either way. The seconds argument is the
// time rendering took, not the clip's length.
bool Save(const std::filesystem::path& folder, const std::string& file, const AudioClipPtr& clip,
          bool loop, double seconds) {
    if (!clip) {
        std::fprintf(stderr, "%s: nothing rendered\n", file.c_str());
        return false;
    }
    const std::filesystem::path path = folder / file;
    if (!engine::audio::WriteWav(path, *clip)) {
        std::fprintf(stderr, "%s: cannot write\n", path.c_str());
        return false;
    }
    std::printf("%-16s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  render %7.1f ms", file.c_str(),
                clip->Seconds(), Decibels(clip->Peak()), Decibels(clip->Rms()), seconds * 1000.0);
    if (loop) {
        std::printf("  seam %.2f", SeamRatio(*clip));
    }
    std::printf("\n");
    return true;
}

// Turns a failed render into a null clip, which Save reports under the file's name.
AudioClipPtr Clip(const std::optional<engine::audio::SampleBuffer>& rendered, std::string name) {
    return rendered ? AudioClip::Create(*rendered, std::move(name)) : nullptr;
}

// Runs the given function and stores its duration in seconds. main reuses one variable for this,
// so each clip has to be saved before the next is timed. The steady clock is not affected by
// changes to the system time.
template <typename Render>
AudioClipPtr Timed(double& seconds, Render render) {
    const auto start = std::chrono::steady_clock::now();
    AudioClipPtr clip = render();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return clip;
}

// Effects played through the mixer the way the game does: panned across, pitched, one cut.
AudioClipPtr Mixdown(const std::vector<AudioClipPtr>& effects, const AudioClipPtr& rolling) {
    engine::audio::Mixer mixer(48000, 4);
    // Four seconds at 48000 frames per second, or 192000 frames. The buffer holds two interleaved
    // samples for each, left and right.
    const std::size_t frames = 48000 * 4;
    std::vector<float> out(frames * 2);
    const std::size_t block = 1024;
    // Started before the first block, so the rolling sound lies under the effects from the
    // beginning.
    mixer.Play(rolling, {0.5f, 1.0f, 0.0f, true, true});
    for (std::size_t done = 0, next = 0; done < frames; done += block) {
        // Starts an effect every half second, eight in all, but only at the start of a block. The
        // second is due at frame 24000 and begins at 24576, the first multiple of 1024 past it.
        if (done >= next * 24000 && next < 8) {
            // Moves from -0.8 for the first effect to 0.6 for the eighth.
            const float pan = -0.8f + 0.2f * static_cast<float>(next);
            // The remainder walks through the list again once it runs out, so the list must not be
            // empty. Four effects are each started twice.
            mixer.Play(effects[next % effects.size()], {0.8f, 0.95f + 0.02f * static_cast<float>(next), pan});
            ++next;
        }
        // 192000 is not a multiple of 1024, so the last block is cut to 512 frames; a full one
        // would write past the buffer.
        mixer.Mix(out.data() + done * 2, std::min(block, frames - done));
    }
    return AudioClip::Create(std::move(out), 2, 48000, "mixdown");
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "audio_render_out";
    std::error_code error;
    // This form does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    double seconds = 0.0;

    const engine::audio::NoteRenderer renderer;
    // Only the two tunes need the SoundFont. Without it the synthesised effects are still written,
    // but the program exits with 1.
    if (!renderer.Ready()) {
        std::fprintf(stderr, "no General MIDI SoundFont found\n");
        ok = false;
    } else {
        std::printf("SoundFont: %s\n", renderer.SoundFontPath().c_str());
        AudioClipPtr tune = Timed(seconds, [&] { return Clip(renderer.Render(engine::audio::DemoTune(14)), "demo tune"); });
        // &= always evaluates Save, so one failure does not keep later files from being written.
        ok &= Save(folder, "demo_tune.wav", tune, false, seconds);
        AudioClipPtr loop = Timed(seconds, [&] { return Clip(renderer.Render(engine::audio::DemoTune(4, true)), "demo loop"); });
        // Passing true adds the seam figure, which has a meaning only for clips that repeat.
        ok &= Save(folder, "demo_loop.wav", loop, true, seconds);
    }

    using engine::audio::Synth;
    AudioClipPtr rolling = Timed(seconds, [] { return AudioClip::Create(Synth::Render(audio::RollingSound()), "rolling"); });
    ok &= Save(folder, "rolling.wav", rolling, true, seconds);
    AudioClipPtr whoosh = Timed(seconds, [] { return AudioClip::Create(Synth::Render(audio::WhooshSound()), "whoosh"); });
    ok &= Save(folder, "whoosh.wav", whoosh, false, seconds);
    AudioClipPtr click = Timed(seconds, [] { return AudioClip::Create(Synth::Render(audio::ClickSound()), "click"); });
    ok &= Save(folder, "click.wav", click, false, seconds);
    AudioClipPtr explosion = Timed(seconds, [] { return AudioClip::Create(Synth::Render(audio::ExplosionSound()), "explosion"); });
    ok &= Save(folder, "explosion.wav", explosion, false, seconds);

    // The mix needs all four sounds. A missing one has already been reported by Save and has set
    // ok to false.
    if (rolling && whoosh && click && explosion) {
        AudioClipPtr mix = Timed(seconds, [&] { return Mixdown({click, whoosh, explosion, click}, rolling); });
        ok &= Save(folder, "mixdown.wav", mix, false, seconds);
    }
    std::printf("written to %s\n", folder.c_str());
    return ok ? 0 : 1;
}
