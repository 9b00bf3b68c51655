/*
 * Reduces an audio clip to a few figures in one pass of Measure: level and attack for any clip,
 * and how well its end meets its start for loops.
 */
#include "tools/render_theme_audio/clip_measure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tools {
namespace {

// Silence gets a floor of -200 instead of minus infinity, so two silent windows still differ by 0
// dB; a value of 0.5 gives about -6 dB.
double Db(double value) { return value > 0.0 ? 20.0 * std::log10(value) : -200.0; }

double Rms(const engine::audio::AudioClip& clip, std::size_t from, std::size_t frames) {
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t f = from; f < std::min(clip.Frames(), from + frames); ++f) {
        for (int c = 0; c < clip.Channels(); ++c) {
            sum += static_cast<double>(clip.At(f, c)) * clip.At(f, c);
            ++count;
        }
    }
    return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

}  // namespace

ClipMeasure Measure(const engine::audio::AudioClip& clip) {
    ClipMeasure m;
    const std::size_t frames = clip.Frames();
    m.seconds = clip.Seconds();
    m.peak = clip.Peak();
    m.rmsDb = Db(clip.Rms());
    // A seam needs two frames; with fewer, the step list would be empty and its size minus one
    // would wrap round.
    if (frames < 2) {
        return m;
    }
    for (std::size_t f = 0; f < frames; ++f) {
        bool reached = false;
        for (int c = 0; c < clip.Channels(); ++c) {
            reached = reached || std::fabs(clip.At(f, c)) >= 0.5f * m.peak;
        }
        if (reached) {
            m.attackMs = 1000.0 * static_cast<double>(f) / clip.SampleRate();
            break;
        }
    }
    std::vector<float> steps;
    steps.reserve(frames * static_cast<std::size_t>(clip.Channels()));
    for (std::size_t f = 1; f < frames; ++f) {
        for (int c = 0; c < clip.Channels(); ++c) {
            steps.push_back(std::fabs(clip.At(f, c) - clip.At(f - 1, c)));
        }
    }
    // Of 5000 steps this picks index 4994, leaving five above it, so a few stray clicks do not
    // raise the yardstick for the seam.
    const auto high = steps.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(steps.size() - 1) * 0.999);
    std::nth_element(steps.begin(), high, steps.end());
    for (int c = 0; c < clip.Channels(); ++c) {
        m.seamStep = std::max(m.seamStep, static_cast<double>(std::fabs(clip.At(0, c) - clip.At(frames - 1, c))));
    }
    m.seamStepRatio = *high > 0.0f ? m.seamStep / *high : 0.0;
    const auto window = static_cast<std::size_t>(clip.SampleRate() / 20);
    // A clip shorter than the 50 ms window is measured whole on both sides, giving 0 dB; a
    // positive result means the end is louder.
    m.seamLevelDb = Db(Rms(clip, frames > window ? frames - window : 0, window)) - Db(Rms(clip, 0, window));
    return m;
}

}  // namespace tools
