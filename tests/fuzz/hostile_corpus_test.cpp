// Replays the committed corpora of the settings, level file, clip cache, atlas cache and
// scripted input fuzz targets with the checks the fuzzers make, so every normal build runs what
// fuzzing found; and keeps the hand-made seeds meaning what their names say.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "fuzz/corpus_files.h"
#include "fuzz/hostile_reader_checks.h"

namespace fuzz {
namespace {

using fuzz::CorpusFolder;

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) { return fuzz::ReadCorpusFile(path); }

using Check = std::string (*)(std::span<const std::uint8_t>);

// A check returns an empty string when the file passes and a message when it does not, so
// comparing with "" prints the reason. EXPECT lets the remaining files run after a failure.
TEST(HostileCorpus, EveryFilePassesItsReadersChecks) {
    // The keys are also the names handed to CorpusFiles, so they must match the corpus names.
    const std::map<std::string, Check> targets = {
        {"settings", CheckSettingsReader},       {"level_file", CheckLevelReader},
        {"clip_cache", CheckClipReader},         {"atlas_cache", CheckAtlasReader},
        {"scripted_input", CheckScriptedInputReader},
    };
    for (const auto& [target, check] : targets) {
        SCOPED_TRACE(target);
        const auto files = CorpusFiles(target.c_str());
        for (const auto& file : files) EXPECT_EQ(check(ReadFile(file)), "") << file.filename();
        // With no files the loop above would check nothing and still pass; this minimum makes an
        // absent corpus fail.
        EXPECT_GE(files.size(), 4u) << "the corpus of " << target << " is missing";
    }
}

TEST(HostileCorpus, SeedsAreReadAsTheirNamesSay) {
    struct Case {
        const char* file;
        bool accepted;
    };
    // Runs the reader that belongs to the target and reduces its result, be it an optional, a
    // pointer or a bool, to accepted or not.
    auto accepted = [](const std::string& target, const std::string& file) {
        const auto bytes = ReadFile(CorpusFolder() / target / file);
        // The span only points into bytes, which therefore has to live until the reader returns.
        std::span<const std::uint8_t> b(bytes);
        // The key is worked out from the seed's own bytes, so no separate list of keys has to be
        // kept.
        if (target == "atlas_cache") return engine::render::AtlasCache::Decode(b, ClaimedKey(b)).has_value();
        if (target == "clip_cache") return audio::ClipCache::Decode(b, ClaimedKey(b), "x") != nullptr;
        if (target == "level_file") return level::ParseLevelFile(Text(b)).has_value();
        // Any other target name ends up here and is parsed as scripted input, so a new kind of
        // seed needs its own branch above.
        std::vector<engine::input::ScriptedInput::Event> events;
        return engine::input::ScriptedInput::Parse(Text(b), events);
    };
    const std::map<std::string, std::vector<Case>> seeds = {
        {"atlas_cache", {{"one_page.atlas", true}, {"two_pages.atlas", true}, {"forged_giant.atlas", false},
                         {"unsealed.atlas", false}, {"header_only.atlas", false}}},
        {"clip_cache", {{"mono.clip", true}, {"stereo.clip", true}, {"bad_checksum.clip", false},
                        {"frames_claimed.clip", false}, {"header_cut.clip", false}}},
        {"level_file", {{"Level.001.json", true}, {"TwoCup.001.json", true}, {"rotation_period_tiny.json", false},
                        {"x_huge.json", false}, {"level_num_fraction.json", false}, {"count_overflow.json", false},
                        {"menu_scene.json", false}, {"many_planks.json", false}}},
        {"scripted_input", {{"sound.json", true}, {"events_object.json", true}, {"steps_huge.json", false},
                            {"duration_huge.json", false}, {"finger_wraps.json", false}}},
    };
    for (const auto& [target, cases] : seeds) {
        for (const Case& c : cases) {
            // The target and file are printed because the two booleans alone would not tell which
            // seed failed.
            EXPECT_EQ(accepted(target, c.file), c.accepted) << target << "/" << c.file;
        }
    }
}

}  // namespace
}  // namespace fuzz
