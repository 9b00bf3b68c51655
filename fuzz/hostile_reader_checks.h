#pragma once

// What must hold for any bytes whatever handed to the readers of files that come from disk
// beside the save: settings, level files, clip and atlas cache entries and scripted input.
// Shared by the libFuzzer targets and by the test that replays their committed corpora. Each
// check answers an empty text when all is well, else what went wrong; an exception escaping a
// reader is a fault too and is left to escape (a crash to the fuzzer, a failure to the test).

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/settings.h"
#include "audio/clip_cache.h"
#include "engine/input/scripted_input.h"
#include "engine/render/atlas_cache.h"
#include "level/file/level_file.h"

namespace fuzz {

inline std::string_view Text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The key a cache file claims (bytes 8..15), so the decoders get past the key check.
inline std::uint64_t ClaimedKey(std::span<const std::uint8_t> bytes) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8 && 8 + i < bytes.size(); ++i) key |= std::uint64_t{bytes[8 + i]} << (8 * i);
    return key;
}

// Settings keep only web addresses and a plain e-mail address, whatever the file says.
inline std::string CheckSettingsReader(std::span<const std::uint8_t> bytes) {
    const app::Settings settings = app::Settings::FromJsonText(std::string(Text(bytes)));
    for (const std::string* address : {&settings.webBaseAddress, &settings.storeListingAddress,
                                       &settings.dailyPuzzleServiceAddress, &settings.analyticsServiceAddress}) {
        if (!address->empty() && !address->starts_with("http://") && !address->starts_with("https://"))
            return "a setting that is no web address was kept: " + *address;
    }
    return "";
}

inline bool Within(float value, double limit) { return std::isfinite(value) && std::fabs(value) <= limit; }

// An accepted level file is inside every limit a frame and the checker rely on; a refused one
// says which field.
inline std::string CheckLevelReader(std::span<const std::uint8_t> bytes) {
    using L = level::LevelLimits;
    std::string error;
    const auto file = level::ParseLevelFile(Text(bytes), &error);
    if (!file) return error.empty() ? "refused without a reason" : "";
    if (file->parts.size() > L::MAX_PARTS || file->attachments.size() > L::MAX_ATTACHMENTS)
        return "a list beyond its cap was accepted";
    int marbles = 0;
    for (const level::PartSpec& p : file->parts) {
        marbles += p.type == "Ball";
        for (float v : {p.position.x, p.position.y, p.from.x, p.from.y, p.to.x, p.to.y})
            if (!Within(v, L::COORDINATE)) return "a coordinate out of range was accepted";
        if (!(p.secondsPerRotation >= L::MIN_PERIOD) || !(p.secondsPerCycle >= L::MIN_PERIOD))
            return "a period too short to loop over was accepted";
    }
    if (marbles > L::MAX_MARBLES) return "too many marbles were accepted";
    for (const level::SolutionPiece& s : file->solution)
        if (s.cycles < 0 || s.cycles > L::MAX_CYCLES) return "a cycle count beyond its cap was accepted";
    if (!(file->maxRunSeconds > 0.0f) || file->maxRunSeconds > L::MAX_RUN_SECONDS)
        return "a run length out of range was accepted";
    return "";
}

// A decoded clip holds exactly the samples its bytes carry.
inline std::string CheckClipReader(std::span<const std::uint8_t> bytes) {
    const auto clip = audio::ClipCache::Decode(bytes, ClaimedKey(bytes), "fuzz");
    if (clip && clip->SampleBytes() + 40 != bytes.size()) return "samples beyond the bytes";
    return "";
}

// A decoded atlas is never larger than the cap, whatever its header claims.
inline std::string CheckAtlasReader(std::span<const std::uint8_t> bytes) {
    const auto atlas = engine::render::AtlasCache::Decode(bytes, ClaimedKey(bytes));
    if (atlas && atlas->pixelBytes > (std::size_t{512} << 20)) return "an atlas beyond the cap";
    return "";
}

// An accepted script is inside every bound.
inline std::string CheckScriptedInputReader(std::span<const std::uint8_t> bytes) {
    using engine::input::ScriptedInput;
    std::vector<ScriptedInput::Event> events;
    std::string error;
    if (!ScriptedInput::Parse(Text(bytes), events, &error)) return error.empty() ? "refused without a reason" : "";
    if (events.size() > ScriptedInput::MAX_EVENTS) return "too many events";
    for (const ScriptedInput::Event& e : events) {
        if (e.finger < 0 || e.finger > ScriptedInput::MAX_FINGER) return "a finger out of range";
        if (!std::isfinite(e.t) || e.t < 0) return "a time that is not one";
        if (!Within(e.position.x, ScriptedInput::MAX_COORDINATE) || !Within(e.position.y, ScriptedInput::MAX_COORDINATE))
            return "a coordinate out of range";
    }
    return "";
}

}  // namespace fuzz
