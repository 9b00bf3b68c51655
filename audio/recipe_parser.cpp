/*
 * Reads a theme's sound descriptions from JSON into recipes and checks them on the way.
 * LoadThemeAudioDescription opens the index and passes each known slot to ParseClipRecipe;
 * ParseRecipe then follows file names and mix parts by calling itself, and leaves scores to
 * ParseScore and synth sounds to ParseSynth. Below the loader a problem is thrown and ends that
 * description. The loader catches it per slot and lists it in `problems`, so one bad slot does not
 * keep the others from loading.
 */
#include "audio/recipe_parser.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/audio/synth/synth.h"
#include "audio/machine_sounds.h"

namespace audio {
namespace {

using engine::audio::Curve;
using engine::audio::FilterType;
using engine::audio::SynthLayer;
using engine::audio::SynthSound;
using engine::audio::Waveform;

// Descriptions may name files; a file that names itself must not recurse forever.
constexpr int MAX_DEPTH = 4;

// Being noreturn, it lets functions such as ReadJson and Preset end on it without returning a
// value.
[[noreturn]] void Fail(const std::string& message) { throw ContentError(message); }

Json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Messages carry the file name alone, not the whole path.
        Fail("cannot read " + path.filename().string());
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const Json::exception& error) {
        Fail(path.filename().string() + ": " + error.what());
    }
}

template <class T>
T Lookup(const std::map<std::string, T>& names, const Json& value, const std::string& what) {
    const std::string name = value.is_string() ? value.get<std::string>() : std::string();
    const auto found = names.find(name);
    if (found == names.end()) {
        Fail("unknown " + what + " '" + name + "'");
    }
    return found->second;
}

// A number, or a list of [seconds, value] breakpoints.
Curve ParseCurve(const Json& value) {
    if (value.is_number()) {
        return Curve(value.get<double>());
    }
    if (!value.is_array() || value.empty()) {
        Fail("a curve is a number or a list of [seconds, value] points");
    }
    std::vector<Curve::Point> points;
    for (const Json& point : value) {
        // The size is checked before point[0] and point[1] are read. An element that is no number
        // throws a Json exception, which ParseClipRecipe turns into a ContentError.
        if (!point.is_array() || point.size() != 2) {
            Fail("a curve point is [seconds, value]");
        }
        points.push_back({point[0].get<double>(), point[1].get<double>()});
    }
    return Curve(std::move(points));
}

SynthLayer ParseLayer(const Json& value) {
    static const std::map<std::string, Waveform> WAVES = {
        {"white", Waveform::White}, {"pink", Waveform::Pink},         {"brown", Waveform::Brown},
        {"sine", Waveform::Sine},   {"triangle", Waveform::Triangle}, {"square", Waveform::Square},
        {"saw", Waveform::Saw}};
    static const std::map<std::string, FilterType> FILTERS = {
        {"none", FilterType::None},           {"lowpass1", FilterType::LowPass1},
        {"highpass1", FilterType::HighPass1}, {"lowpass", FilterType::LowPass},
        {"highpass", FilterType::HighPass},   {"bandpass", FilterType::BandPass}};
    if (!value.is_object()) {
        Fail("a layer is an object");
    }
    SynthLayer layer;
    if (value.contains("wave")) {
        layer.waveform = Lookup(WAVES, value["wave"], "wave");
    }
    if (value.contains("frequency")) {
        layer.frequency = ParseCurve(value["frequency"]);
    }
    // Each default is the layer's own current value, so a field left out keeps what SynthLayer
    // starts with and no default is repeated here.
    layer.level = value.value("level", layer.level);
    layer.start = value.value("start", layer.start);
    layer.gate = value.value("gate", layer.gate);
    layer.envelope.attack = value.value("attack", layer.envelope.attack);
    layer.envelope.decay = value.value("decay", layer.envelope.decay);
    layer.envelope.sustain = value.value("sustain", layer.envelope.sustain);
    layer.envelope.release = value.value("release", layer.envelope.release);
    if (value.contains("filter")) {
        layer.filter = Lookup(FILTERS, value["filter"], "filter");
    }
    if (value.contains("cutoff")) {
        layer.cutoff = ParseCurve(value["cutoff"]);
    }
    layer.q = value.value("q", layer.q);
    layer.tremoloRate = value.value("tremoloRate", layer.tremoloRate);
    layer.tremoloDepth = value.value("tremoloDepth", layer.tremoloDepth);
    // Envelope times, start and gate may be 0, but q may not.
    if (layer.gate < 0.0 || layer.start < 0.0 || layer.envelope.attack < 0.0 ||
        layer.envelope.release < 0.0 || !(layer.q > 0.0)) {
        Fail("a layer's times must not be negative and its q must be above 0");
    }
    return layer;
}

// Needs "preset" to be present, as [] on a const Json must not meet a missing key; ParseSynth
// checks this first.
SynthSound Preset(const Json& synth) {
    const std::string name = synth["preset"].is_string() ? synth["preset"].get<std::string>() : "";
    // A seed is always passed on, so the default seeds of the preset functions do not apply: a
    // whoosh without "seed" gets 1, not 2.
    const auto seed = synth.value("seed", std::uint64_t{1});
    if (name == "rolling") {
        return audio::RollingSound(synth.value("seconds", 2.0), seed);
    }
    if (name == "whoosh") {
        return audio::WhooshSound(synth.value("seconds", 0.5), seed);
    }
    if (name == "click") {
        return audio::ClickSound(synth.value("pitch", 1.0), seed);
    }
    if (name == "explosion") {
        return audio::ExplosionSound(synth.value("seconds", 1.5), seed);
    }
    Fail("unknown preset '" + name + "'");
}

ClipRecipe ParseRecipe(const Json& description, const std::filesystem::path& folder, int depth) {
    // File names and mix parts both add a level. A file that names itself is read at depths 0 to
    // 4, and the call at depth 5 ends here.
    if (depth > MAX_DEPTH) {
        Fail("descriptions name each other too deeply");
    }
    if (description.is_string()) {
        const std::string file = description.get<std::string>();
        try {
            // A nested name is looked up in the same theme folder, not relative to the file that
            // holds it.
            return ParseRecipe(ReadJson(folder / file), folder, depth + 1);
        } catch (const ContentError& error) {
            // Each file on the way adds its name in front, so the message shows the chain from the
            // outer file to the inner one.
            Fail(file + ": " + error.what());
        }
    }
    if (!description.is_object()) {
        Fail("a description is an object or a file name");
    }
    ClipRecipe recipe;
    const int kinds = static_cast<int>(description.contains("score")) +
                      static_cast<int>(description.contains("synth")) +
                      static_cast<int>(description.contains("mix"));
    // With none there is nothing to play, and with two the if chain below would silently drop one.
    if (kinds != 1) {
        Fail("a description has exactly one of \"score\", \"synth\" and \"mix\"");
    }
    if (description.contains("score")) {
        recipe.kind = ClipRecipe::Kind::Notes;
        recipe.notes = ParseScore(description["score"]);
    } else if (description.contains("synth")) {
        recipe.kind = ClipRecipe::Kind::Synth;
        recipe.synth = ParseSynth(description["synth"]);
    } else {
        recipe.kind = ClipRecipe::Kind::Mix;
        const Json& parts = description["mix"];
        if (!parts.is_array() || parts.empty()) {
            Fail("a mix is a non-empty list of descriptions");
        }
        for (const Json& part : parts) {
            // Parts go through the full parser, so a part may be a file name or another mix and
            // has its own delay, gain and peak.
            recipe.mix.push_back(ParseRecipe(part, folder, depth + 1));
            // Tested on the parsed part, so a loop that comes from a named file is found too.
            if (recipe.mix.back().IsLoop()) {
                Fail("a mix cannot hold a loop");
            }
        }
    }
    // These fields are read from the object itself; a file name has already returned above, so
    // nothing beside it can change what the file says.
    recipe.delay = description.value("delay", 0.0);
    recipe.maxSeconds = description.value("maxSeconds", 0.0);
    recipe.fadeOut = description.value("fadeOut", recipe.fadeOut);
    recipe.peak = description.value("peak", 0.0);
    recipe.gain = description.value("gain", 1.0);
    recipe.loudness = description.value("loudness", 0.0);
    // Both ends are allowed: 0, which is also the default, and -60 pass, while 3 and -61 fail.
    if (recipe.loudness > 0.0 || recipe.loudness < -60.0) {
        Fail("loudness is a level in dB below full scale, -60..0");
    }
    if (recipe.delay < 0.0 || recipe.maxSeconds < 0.0 || recipe.fadeOut < 0.0 || recipe.peak < 0.0 ||
        recipe.peak > 1.0 || recipe.gain < 0.0) {
        Fail("delay, maxSeconds, fadeOut and gain must not be negative, peak must be 0..1");
    }
    // Asked last, once the content that makes a recipe a loop and both limits have been read.
    if (recipe.IsLoop() && (recipe.maxSeconds > 0.0 || recipe.delay > 0.0)) {
        Fail("a loop cannot be cut or delayed");
    }
    return recipe;
}

}  // namespace

SynthSound ParseSynth(const Json& synth) {
    if (!synth.is_object()) {
        Fail("a synth sound is an object");
    }
    // The preset comes first and the fields below fall back on its values, so {"preset": "click",
    // "peak": 0.4} changes the peak and keeps the click's length and layers.
    SynthSound sound = synth.contains("preset") ? Preset(synth) : SynthSound{};
    // Changes the clip length alone. For a preset that takes "seconds", that field also stretches
    // the envelopes and sweeps inside its layers.
    sound.length = synth.value("length", sound.length);
    sound.seed = synth.value("seed", sound.seed);
    sound.loop = synth.value("loop", sound.loop);
    sound.crossfade = synth.value("crossfade", sound.crossfade);
    sound.peak = synth.value("peak", sound.peak);
    if (synth.contains("layers")) {
        if (!synth["layers"].is_array()) {
            Fail("\"layers\" is a list");
        }
        // Given layers replace those of the preset and are not added to them, so an empty list
        // leaves none and fails below.
        sound.layers.clear();
        for (const Json& layer : synth["layers"]) {
            sound.layers.push_back(ParseLayer(layer));
        }
    }
    // Checked after all overrides, so it covers presets and hand-written sounds alike; a length
    // above Synth::MAX_LENGTH is refused as well.
    if (sound.layers.empty() || !(sound.length > 0.0) || sound.length > engine::audio::Synth::MAX_LENGTH) {
        Fail("a synth sound needs layers and a length above 0");
    }
    return sound;
}

ClipRecipe ParseClipRecipe(const Json& description, const std::filesystem::path& folder) {
    try {
        // Starts the depth count at 0. Json exceptions from value() or get() below are turned into
        // ContentError, the one type the loader catches for a slot.
        return ParseRecipe(description, folder, 0);
    } catch (const Json::exception& error) {
        Fail(error.what());  // a field of the wrong type
    }
}

ThemeAudioDescription LoadThemeAudioDescription(const std::filesystem::path& audioFolder) {
    ThemeAudioDescription result;
    Json index;
    try {
        index = ReadJson(audioFolder / "sounds.json");
        if (!index.is_object() || !index.contains("slots") || !index["slots"].is_object()) {
            Fail("sounds.json: needs \"slots\"");
        }
    } catch (const ContentError& error) {
        // Without a usable index no slot can be read, so the result holds this one problem and no
        // parsed recipe.
        result.problems.emplace_back(error.what());
        return result;
    }
    for (const auto& item : index["slots"].items()) {
        const int slot = ThemeSounds::SlotIndex(item.key());
        // An unknown name is reported and skipped; the index must not be negative when it is cast
        // to size_t below.
        if (slot < 0) {
            result.problems.push_back("sounds.json: no slot is called '" + item.key() + "'");
            continue;
        }
        try {
            ClipRecipe recipe = ParseClipRecipe(item.value(), audioFolder);
            // A mismatch is reported, but the recipe is still stored.
            if (recipe.IsLoop() != ThemeSounds::SlotLoops(static_cast<std::size_t>(slot))) {
                result.problems.push_back(item.key() + (recipe.IsLoop() ? ": is a loop, should be a one-shot"
                                                                         : ": is a one-shot, should loop"));
            }
            result.recipes[static_cast<std::size_t>(slot)] = std::move(recipe);
        } catch (const ContentError& error) {
            // The slot's entry in `recipes` is left untouched, and the loop goes on with the next
            // slot.
            result.problems.push_back(item.key() + ": " + error.what());
        }
    }
    // The check the other way round: slots the index does not mention. One whose description
    // failed above is mentioned, so it is not reported a second time.
    for (std::size_t i = 0; i < ThemeSounds::SLOT_COUNT; ++i) {
        if (!index["slots"].contains(ThemeSounds::SLOT_NAMES[i])) {
            result.problems.push_back(std::string(ThemeSounds::SLOT_NAMES[i]) + ": not described");
        }
    }
    return result;
}

}  // namespace audio
