/*
 * Answers questions about a recipe by walking its tree: whether it loops, whether it needs the
 * SoundFont, and which hash identifies it. The hash feeds the clip cache's key, so the order of
 * the Add calls is part of that key. Reordering them, or renumbering an enum added by its integer
 * value, gives existing recipes new keys.
 */
#include "audio/clip_recipe.h"

#include "audio/digest.h"

namespace audio {
namespace {

// The point count goes first so that points cannot drift between neighbouring curves: one point
// followed by two hashes differently from two followed by one.
void AddCurve(Digest& digest, const engine::audio::Curve& curve) {
    digest.Add(static_cast<std::uint64_t>(curve.Points().size()));
    for (const auto& point : curve.Points()) {
        digest.Add(point.time).Add(point.value);
    }
}

}  // namespace

std::uint64_t HashSynthSound(const engine::audio::SynthSound& sound) {
    Digest digest;
    digest.Add(sound.length).Add(sound.seed).Add(sound.loop).Add(sound.crossfade).Add(sound.peak);
    digest.Add(static_cast<std::uint64_t>(sound.layers.size()));
    for (const engine::audio::SynthLayer& layer : sound.layers) {
        digest.Add(static_cast<int>(layer.waveform));
        AddCurve(digest, layer.frequency);
        digest.Add(layer.level).Add(layer.start).Add(layer.gate);
        digest.Add(layer.envelope.attack).Add(layer.envelope.decay).Add(layer.envelope.sustain)
            .Add(layer.envelope.release);
        digest.Add(static_cast<int>(layer.filter));
        AddCurve(digest, layer.cutoff);
        digest.Add(layer.q).Add(layer.tremoloRate).Add(layer.tremoloDepth);
    }
    return digest.Value();
}

bool ClipRecipe::IsLoop() const {
    switch (kind) {
    case Kind::Notes:
        return notes.loopLength > 0.0;
    case Kind::Synth:
        return synth.loop;
    case Kind::Mix:
        break;
    }
    return false;  // a mix is a one-shot (the parser refuses loops inside one)
}

// A mix needs the SoundFont as soon as one part does, at any depth.
bool ClipRecipe::UsesSoundFont() const {
    if (kind == Kind::Notes) {
        return true;
    }
    for (const ClipRecipe& part : mix) {
        if (part.UsesSoundFont()) {
            return true;
        }
    }
    return false;
}

// Only the source chosen by `kind` is hashed, but finishing values count even when they have no
// effect: a different fadeOut changes the key although maxSeconds is 0.
std::uint64_t ClipRecipe::Hash() const {
    Digest digest;
    digest.Add(static_cast<int>(kind));
    switch (kind) {
    case Kind::Notes:
        digest.Add(notes.Hash());
        break;
    case Kind::Synth:
        digest.Add(HashSynthSound(synth));
        break;
    case Kind::Mix:
        digest.Add(static_cast<std::uint64_t>(mix.size()));
        for (const ClipRecipe& part : mix) {
            digest.Add(part.Hash());
        }
        break;
    }
    digest.Add(delay).Add(maxSeconds).Add(fadeOut).Add(peak).Add(gain);
    if (loudness != 0.0) digest.Add(loudness);  // clips made without it keep their cache names
    return digest.Value();
}

}  // namespace audio
