/*
 * Turns a recipe into a clip in two stages: Make fills a float buffer from the recipe's source,
 * and Finish edits that buffer in place. A mix calls Make for each part, so parts arrive already
 * finished and the mix's own finishing then acts on their sum. A source that fails or is cancelled
 * makes the whole recipe fail, and no partial clip comes out.
 */
#include "audio/clip_producer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "audio/loudness.h"

namespace audio {
namespace {

using engine::audio::AudioClip;
using engine::audio::AudioClipPtr;

// A clip being made: interleaved samples that the steps below edit in place.
using Buffer = engine::audio::SampleBuffer;

// How close to full scale a clip brought to a loudness may reach when it names no peak.
constexpr double DEFAULT_CEILING = 0.95;

// The order matters: the delay goes in before the cut, so maxSeconds counts the silence too. With
// delay 0.5 and maxSeconds 2, at most 1.5 seconds of the source remain.
void Finish(Buffer& buffer, const ClipRecipe& recipe) {
    const auto rate = static_cast<double>(buffer.sampleRate);
    const auto channels = static_cast<std::size_t>(buffer.channels);
    if (recipe.delay > 0.0) {
        const auto frames = static_cast<std::size_t>(std::llround(recipe.delay * rate));
        // Whole frames are inserted, so the channels stay aligned: 0.5 s at 48000 Hz in stereo is
        // 24000 frames, or 48000 zeros.
        buffer.samples.insert(buffer.samples.begin(), frames * channels, 0.0f);
    }
    if (recipe.maxSeconds > 0.0) {
        const auto keep = static_cast<std::size_t>(std::llround(recipe.maxSeconds * rate));
        if (buffer.Frames() > keep) {
            buffer.samples.resize(keep * channels);
            // A raised-cosine fade into the cut, so the shortened tail ends without a click.
            const std::size_t fade = std::min(keep, static_cast<std::size_t>(std::llround(recipe.fadeOut * rate)));
            // The fade never exceeds the kept length, so keep - fade cannot wrap below zero. For a
            // fade of 4 frames the gains are about 0.85, 0.5, 0.15 and 0.
            for (std::size_t i = 0; i < fade; ++i) {
                const double x = static_cast<double>(i + 1) / static_cast<double>(fade);
                const auto gain = static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * x));
                for (std::size_t c = 0; c < channels; ++c) {
                    buffer.samples[(keep - fade + i) * channels + c] *= gain;
                }
            }
        }
    }
    double scale = recipe.gain;
    if (recipe.peak > 0.0) {
        float peak = 0.0f;
        for (float sample : buffer.samples) {
            peak = std::max(peak, std::fabs(sample));
        }
        // Silence has no peak to scale from, and dividing by it must be avoided. Otherwise a
        // measured peak of 0.25 with a wanted 0.5 doubles the scale, on top of the gain.
        if (peak > 0.0f) {
            scale *= recipe.peak / peak;
        }
    }
    if (scale != 1.0) {
        for (float& sample : buffer.samples) {
            sample = static_cast<float>(sample * scale);
        }
    }
    if (recipe.loudness < 0.0) {
        MatchLoudness(buffer, recipe.loudness, recipe.peak > 0.0 ? recipe.peak : DEFAULT_CEILING, recipe.IsLoop());
    }
}

// Cancel reaches only note renders; a synthesised part runs to its end. On false, `out` may be
// half filled and must not be used.
bool Make(const ClipRecipe& recipe, ClipRenderer& renderer, Buffer& out, const std::atomic<bool>* cancel) {
    switch (recipe.kind) {
    case ClipRecipe::Kind::Notes: {
        std::optional<Buffer> notes = renderer.RenderNotes(recipe.notes, cancel);
        if (!notes) {
            return false;
        }
        out = std::move(*notes);
        break;
    }
    case ClipRecipe::Kind::Synth:
        out = renderer.RenderSynth(recipe.synth);
        break;
    case ClipRecipe::Kind::Mix: {
        std::vector<Buffer> parts(recipe.mix.size());
        out = Buffer{};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!Make(recipe.mix[i], renderer, parts[i], cancel)) {
                return false;
            }
            out.channels = std::max(out.channels, parts[i].channels);
            out.sampleRate = parts[i].sampleRate;
        }
        std::size_t frames = 0;
        for (const Buffer& part : parts) {
            // out.sampleRate holds the last part's rate, so comparing every part with it shows
            // that all agree.
            if (part.sampleRate != out.sampleRate) {
                return false;  // the renderers all work at 48 kHz; a mix never resamples
            }
            frames = std::max(frames, part.Frames());
        }
        const auto channels = static_cast<std::size_t>(out.channels);
        out.samples.assign(frames * channels, 0.0f);
        for (const Buffer& part : parts) {
            for (std::size_t f = 0; f < part.Frames(); ++f) {
                for (std::size_t c = 0; c < channels; ++c) {
                    // A mono part has one sample per frame, which goes to both channels of a
                    // stereo mix.
                    const std::size_t from = part.channels == 2 ? f * 2 + c : f;
                    out.samples[f * channels + c] += part.samples[from];
                }
            }
        }
        break;
    }
    }
    Finish(out, recipe);
    return true;
}

}  // namespace

AudioClipPtr ProduceClip(const ClipRecipe& recipe, ClipRenderer& renderer, const std::string& name,
                         const std::atomic<bool>* cancel) {
    Buffer buffer;
    if (!Make(recipe, renderer, buffer, cancel)) {
        return nullptr;
    }
    return AudioClip::Create(std::move(buffer.samples), buffer.channels, buffer.sampleRate, name);
}

}  // namespace audio
