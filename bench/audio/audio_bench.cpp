// Audio costs: loading the SoundFont, rendering music, synthesising effects, reading clips back
// from the cache, mixing blocks.
// Figures only; nothing here passes or fails.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/audio/demo_tune.h"
#include "engine/audio/fluid/note_renderer.h"
#include "engine/audio/mixer.h"
#include "engine/audio/synth/synth.h"
#include "audio/clip_cache.h"
#include "audio/machine_sounds.h"
#include "engine/platform/storage.h"

namespace engine::audio {
namespace {

// Heap memory in use by this process in MB (small blocks and mapped large ones). Unlike the
// resident size it falls again when memory is freed, so figures do not depend on what ran before.
double HeapMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Loading a SoundFont from scratch (no other renderer holds it) and the heap it keeps while
// loaded. Samples come in on demand while a render plays an instrument and go again after it.
void BM_SoundFontLoad(benchmark::State& state, const char* path) {
    const double before = HeapMegabytes();
    double loaded = 0.0;
    for (auto _ : state) {
        const NoteRenderer renderer({path});
        benchmark::DoNotOptimize(renderer.Ready());
        state.PauseTiming();
        loaded = HeapMegabytes() - before;
        state.ResumeTiming();
    }
    state.counters["heap_loaded_MB"] = loaded;
}
BENCHMARK_CAPTURE(BM_SoundFontLoad, FluidR3, NoteRenderer::FLUID_R3_PATH)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SoundFontLoad, TimGM6mb, NoteRenderer::TIM_GM6MB_PATH)->Unit(benchmark::kMillisecond)->Iterations(5);

// Thirty seconds of four-part music (14 bars at 112 bpm, plus the closing chord's ring-out).
void BM_RenderMusic30s(benchmark::State& state, const char* path) {
    const NoteRenderer renderer({path});
    const NoteSequence tune = DemoTune(14);
    double seconds = 0.0;
    for (auto _ : state) {
        const std::optional<SampleBuffer> rendered = renderer.Render(tune);
        seconds = rendered ? rendered->Seconds() : 0.0;
    }
    state.counters["audio_s"] = seconds;
    // The float render while it is finished, and the 16-bit clip the game then holds.
    state.counters["render_MB"] = seconds * NoteRenderer::SAMPLE_RATE * 2 * sizeof(float) / (1024.0 * 1024.0);
    state.counters["clip_MB"] = seconds * NoteRenderer::SAMPLE_RATE * 2 * sizeof(std::int16_t) / (1024.0 * 1024.0);
    state.counters["x_realtime"] = benchmark::Counter(seconds * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_RenderMusic30s, FluidR3, NoteRenderer::FLUID_R3_PATH)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_RenderMusic30s, TimGM6mb, NoteRenderer::TIM_GM6MB_PATH)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SynthRolling2s(benchmark::State& state) {
    const SynthSound sound = ::audio::RollingSound(2.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Synth::Render(sound));
    }
}
BENCHMARK(BM_SynthRolling2s)->Unit(benchmark::kMillisecond);

void BM_SynthExplosion(benchmark::State& state) {
    const SynthSound sound = ::audio::ExplosionSound();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Synth::Render(sound));
    }
}
BENCHMARK(BM_SynthExplosion)->Unit(benchmark::kMillisecond);

// Reading a 30 s stereo song back from its clip cache file's bytes (the checksum, then one
// copy of the 16-bit samples into the clip), per song.
void BM_CacheDecodeSong30s(benchmark::State& state) {
    std::vector<float> samples(30 * 48000 * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>((i * 7919) % 2000) / 2000.0f - 0.5f;
    }
    const AudioClipPtr song = AudioClip::Create(std::move(samples), 2, 48000);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gizmo_bench_audio_cache";
    ::audio::ClipCache cache(folder);
    cache.Store(1, *song);
    const auto bytes = engine::platform::Storage(folder).ReadAll(::audio::ClipCache::FileName(1),
                                                                  engine::platform::FileCaps::CLIP);
    for (auto _ : state) {
        benchmark::DoNotOptimize(::audio::ClipCache::Decode(*bytes, 1, "song"));
    }
    state.counters["clip_MB"] = static_cast<double>(song->SampleBytes()) / (1024.0 * 1024.0);
    state.counters["MB_per_s"] = benchmark::Counter(static_cast<double>(song->SampleBytes()) * static_cast<double>(state.iterations()) /
                                                        (1024.0 * 1024.0),
                                                    benchmark::Counter::kIsRate);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CacheDecodeSong30s)->Unit(benchmark::kMillisecond);

// A busy moment: 16 voices, mono and stereo, looping, at varied pitches (state.range(0) = 1)
// or all at pitch 1 (0), panned across.
void FillBusy(Mixer& mixer, bool pitched) {
    static const AudioClipPtr mono = AudioClip::Create(Synth::Render(::audio::RollingSound(2.0)));
    static const AudioClipPtr stereo = [] {
        std::vector<float> samples(2 * 48000 * 2);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<float>((i * 7919) % 2000) / 4000.0f - 0.25f;
        }
        return AudioClip::Create(std::move(samples), 2, 48000);
    }();
    for (int i = 0; i < 16; ++i) {
        const float pitch = pitched ? 0.9f + 0.013f * static_cast<float>(i) : 1.0f;
        mixer.Play(i % 4 == 0 ? stereo : mono, {0.1f, pitch, -0.8f + 0.1f * static_cast<float>(i), true});
    }
}

void BM_MixBlock16Voices(benchmark::State& state) {
    Mixer mixer(48000, 32);
    FillBusy(mixer, state.range(0) != 0);
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    // Mixing time over the block's own duration (21.3 ms).
    state.counters["share_of_realtime"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1024.0 / 48000.0,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixBlock16Voices)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The null device's work per 30 fps game frame with the same 16 voices.
void BM_AdvanceFrame16Voices(benchmark::State& state) {
    Mixer mixer(48000, 32);
    FillBusy(mixer, true);
    for (auto _ : state) {
        mixer.Advance(1600);
    }
}
BENCHMARK(BM_AdvanceFrame16Voices)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace engine::audio
