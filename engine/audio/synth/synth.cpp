#include "engine/audio/synth/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/synth/noise_generator.h"

namespace engine::audio {
namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;

// Smooths the corner of a naive saw or square wave where it jumps, which takes away most of
// the aliasing a bare jump makes at high pitches (the polynomial band-limited step).
double Blep(double phase, double increment) {
    if (phase < increment) {
        const double x = phase / increment;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double x = (phase - 1.0) / increment;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

class Source {
public:
    Source(const SynthLayer& layer, std::uint64_t seed) : layer_(layer), noise_(seed) {}

    // The next sample at time `time` (seconds into the layer).
    double Next(double time) {
        switch (layer_.waveform) {
        case Waveform::White:
            return noise_.White();
        case Waveform::Pink:
            return noise_.Pink();
        case Waveform::Brown:
            return noise_.Brown();
        default:
            break;
        }
        const double increment = std::clamp(layer_.frequency.At(time) / Synth::SAMPLE_RATE, 0.0, 0.49);
        double value = 0.0;
        switch (layer_.waveform) {
        case Waveform::Sine:
            value = std::sin(TWO_PI * phase_);
            break;
        case Waveform::Triangle:
            value = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
            break;
        case Waveform::Square:
            value = (phase_ < 0.5 ? 1.0 : -1.0) + Blep(phase_, increment) -
                    Blep(std::fmod(phase_ + 0.5, 1.0), increment);
            break;
        default:  // Saw
            value = 2.0 * phase_ - 1.0 - Blep(phase_, increment);
            break;
        }
        phase_ += increment;
        if (phase_ >= 1.0) {
            phase_ -= 1.0;
        }
        return value;
    }

private:
    const SynthLayer& layer_;
    NoiseGenerator noise_;
    double phase_ = 0.0;
};

// Spreads the sound's seed and the layer's index into unrelated generator seeds.
std::uint64_t LayerSeed(std::uint64_t seed, std::size_t layer) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (layer + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void RenderLayer(const SynthLayer& layer, std::uint64_t seed, std::vector<float>& out) {
    const double rate = Synth::SAMPLE_RATE;
    const auto begin = static_cast<std::size_t>(std::llround(std::max(0.0, layer.start) * rate));
    const double life = layer.envelope.End(layer.gate);
    const std::size_t end = std::min(out.size(), begin + static_cast<std::size_t>(std::ceil(life * rate)) + 1);
    Source source(layer, seed);
    Filter filter;
    for (std::size_t n = begin; n < end; ++n) {
        const std::size_t frame = n - begin;
        const double time = static_cast<double>(frame) / rate;
        if (layer.filter != FilterType::None && frame % Synth::CONTROL_FRAMES == 0) {
            filter.Set(layer.filter, layer.cutoff.At(time), layer.q, rate);
        }
        const double raw = source.Next(time);
        const double filtered = filter.Process(static_cast<float>(raw));
        double gain = layer.level * layer.envelope.LevelAt(time, layer.gate);
        if (layer.tremoloDepth > 0.0) {
            const double depth = std::clamp(layer.tremoloDepth, 0.0, 1.0);
            gain *= 1.0 - depth * (0.5 - 0.5 * std::cos(TWO_PI * layer.tremoloRate * time));
        }
        out[n] += static_cast<float>(filtered * gain);
    }
}

}  // namespace

SampleBuffer Synth::Render(const SynthSound& sound) {
    const double length = std::clamp(std::isfinite(sound.length) ? sound.length : 0.0, 0.0, MAX_LENGTH);
    const auto frames = static_cast<std::size_t>(std::llround(length * SAMPLE_RATE));
    std::size_t fade = 0;
    if (sound.loop) {
        fade = static_cast<std::size_t>(std::llround(std::max(0.0, sound.crossfade) * SAMPLE_RATE));
        fade = std::min(fade, frames / 2);
    }
    // A loop renders `fade` frames past its end: they are what the start cross-fades from.
    std::vector<float> samples(frames + fade, 0.0f);
    for (std::size_t i = 0; i < sound.layers.size(); ++i) {
        RenderLayer(sound.layers[i], LayerSeed(sound.seed, i), samples);
    }
    if (fade > 0) {
        // Equal-power cross-fade (the two ends are unrelated noise): the clip's last frame is
        // followed by what the render had next, and the fade ends on the render's own start.
        for (std::size_t i = 0; i < fade; ++i) {
            const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(fade) * (std::numbers::pi / 2.0);
            samples[i] = static_cast<float>(samples[i] * std::sin(x) + samples[frames + i] * std::cos(x));
        }
        samples.resize(frames);
    }
    if (sound.peak > 0.0) {
        float peak = 0.0f;
        for (float sample : samples) {
            peak = std::max(peak, std::fabs(sample));
        }
        if (peak > 0.0f) {
            const float scale = static_cast<float>(sound.peak) / peak;
            for (float& sample : samples) {
                sample *= scale;
            }
        }
    }
    return SampleBuffer{std::move(samples), 1, SAMPLE_RATE};
}

}  // namespace engine::audio
