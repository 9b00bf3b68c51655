/*
 * Checks that a clip made from a recipe can be stored under a key and read back unchanged, and
 * that a wrong or damaged entry is never returned. A JSON recipe is parsed, ClipCache::Key turns
 * it and the renderer into a number, ProduceClip renders it, and the cache files the result under
 * that number. The round trip uses the real renderer, and the other tests a fake one that needs no
 * SoundFont. The last test leaves the cache aside and follows the finishing steps of the producer
 * by frame and peak.
 */
#include <gtest/gtest.h>

#include <functional>

#include "audio/clip_cache.h"
#include "audio/clip_producer.h"
#include "audio/recipe_parser.h"
#include "tests/audio/loader_fixture.h"

namespace audio::test {
namespace {

ClipRecipe Recipe(const char* text) { return ParseClipRecipe(Json::parse(text), "."); }

// A recipe played through the SoundFont. The one below is synthesised, so together they cover both
// ways a clip is made.
const char* const NOTES = R"({ "peak": 0.8, "maxSeconds": 0.3,
    "score": { "tempo": 240, "parts": { "p": { "program": 115, "notes": "e5:1/2" } } } })";
const char* const SYNTH = R"({ "synth": { "preset": "click", "seed": 3 } })";

// What the game makes on a cold start and reads back on the next one, with the real
// renderers: the same samples, bit for bit.
TEST(ClipCache, HitGivesTheSamplesFirstRendered) {
    TempFolder folder;
    ClipCache cache(folder.path());
    EngineClipRenderer renderer;
    if (renderer.SoundFontPath().empty()) {
        // Skips the synthesised recipe as well, since both run in the same loop.
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    }
    for (const char* text : {NOTES, SYNTH}) {
        const ClipRecipe recipe = Recipe(text);
        const std::uint64_t key = ClipCache::Key(recipe, renderer);
        EXPECT_EQ(cache.Load(key, "x"), nullptr) << "nothing stored yet";
        const engine::audio::AudioClipPtr made = ProduceClip(recipe, renderer, "x");
        ASSERT_NE(made, nullptr);
        // Guards the comparison below: two silent clips would match too and prove nothing.
        EXPECT_GT(made->Peak(), 0.5f);
        ASSERT_TRUE(cache.Store(key, *made));
        const engine::audio::AudioClipPtr loaded = cache.Load(key, "x");
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Channels(), made->Channels());
        EXPECT_EQ(loaded->SampleRate(), made->SampleRate());
        EXPECT_EQ(loaded->Samples(), made->Samples());
    }
}

TEST(ClipCache, KeyFollowsEverythingThatMadeTheClip) {
    FakeRenderer renderer;
    const ClipRecipe notes = Recipe(NOTES);
    const ClipRecipe synth = Recipe(SYNTH);
    const std::uint64_t notesKey = ClipCache::Key(notes, renderer);
    const std::uint64_t synthKey = ClipCache::Key(synth, renderer);
    EXPECT_EQ(ClipCache::Key(Recipe(NOTES), renderer), notesKey) << "the same recipe, the same key";

    // Each entry alters one field. Were that field left out of the key, a changed recipe would go
    // on getting the clip rendered from the old one.
    const std::pair<const char*, std::function<void(ClipRecipe&)>> changes[] = {
        {"a note", [](ClipRecipe& r) { r.notes.notes[0].key += 1; }},
        {"the tempo", [](ClipRecipe& r) { r.notes.tempo += 1.0; }},
        {"a program", [](ClipRecipe& r) { r.notes.channels[0].program += 1; }},
        {"the cut", [](ClipRecipe& r) { r.maxSeconds = 0.4; }},
        {"the peak", [](ClipRecipe& r) { r.peak = 0.7; }},
        {"the gain", [](ClipRecipe& r) { r.gain = 0.9; }},
        {"the fade", [](ClipRecipe& r) { r.fadeOut = 0.05; }},
        {"the delay", [](ClipRecipe& r) { r.delay = 0.01; }},
    };
    for (const auto& [what, change] : changes) {
        // A fresh copy each time, so a field missing from the key cannot hide behind an earlier
        // change.
        ClipRecipe changed = notes;
        change(changed);
        EXPECT_NE(ClipCache::Key(changed, renderer), notesKey) << what;
    }
    const std::pair<const char*, std::function<void(ClipRecipe&)>> synthChanges[] = {
        {"the seed", [](ClipRecipe& r) { r.synth.seed += 1; }},
        {"a layer level", [](ClipRecipe& r) { r.synth.layers[0].level *= 0.5; }},
        {"a curve point", [](ClipRecipe& r) { r.synth.layers[0].frequency = engine::audio::Curve::Sweep(2000, 900, 0.02); }},
        {"the envelope", [](ClipRecipe& r) { r.synth.layers[1].envelope.release += 0.01; }},
        {"the loop", [](ClipRecipe& r) { r.synth.loop = true; }},
    };
    for (const auto& [what, change] : synthChanges) {
        ClipRecipe changed = synth;
        change(changed);
        EXPECT_NE(ClipCache::Key(changed, renderer), synthKey) << what;
    }

    // Only the SoundFont path changes. Keys of scores must follow it, while synthesised clips keep
    // theirs and need not be rendered again.
    renderer.soundFont = "/fonts/other.sf2";
    EXPECT_NE(ClipCache::Key(notes, renderer), notesKey) << "another SoundFont renders other notes";
    EXPECT_EQ(ClipCache::Key(synth, renderer), synthKey) << "the synthesiser does not use the SoundFont";
}

TEST(ClipCache, DamagedFilesAreMisses) {
    TempFolder folder;
    ClipCache cache(folder.path());
    FakeRenderer renderer;
    const engine::audio::AudioClipPtr clip = ProduceClip(Recipe(SYNTH), renderer, "x");
    ASSERT_TRUE(cache.Store(42, *clip));
    const std::filesystem::path file = folder.path() / ClipCache::FileName(42);
    const auto size = std::filesystem::file_size(file);

    std::filesystem::resize_file(file, size - 1);
    EXPECT_EQ(cache.Load(42, "x"), nullptr) << "truncated";
    // Stored whole again before it is copied, so the copy under 43 is refused for the key it
    // holds, 42, and not for the missing byte.
    ASSERT_TRUE(cache.Store(42, *clip));
    std::filesystem::copy_file(file, folder.path() / ClipCache::FileName(43));
    EXPECT_EQ(cache.Load(43, "x"), nullptr) << "a file holding another key";
    {
        // Opening for both reading and writing keeps the contents; output alone would empty the
        // file. Just the first byte is replaced, and the length stays right.
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(0);
        bytes.put('X');
    }
    EXPECT_EQ(cache.Load(42, "x"), nullptr) << "not a clip file";
    EXPECT_EQ(cache.Load(7, "x"), nullptr) << "absent";
}

TEST(ClipProducer, FinishingStepsAndSixteenBitSamples) {
    FakeRenderer renderer;
    // One second of tone after half a second of delay would last 1.5 seconds; the cut at 1.0
    // leaves 48000 frames at 48000 a second. The peak is set to 0.5 and the gain then halves it to
    // 0.25.
    ClipRecipe recipe = Recipe(R"({ "synth": { "length": 1.0, "layers": [ { "wave": "sine" } ] },
                                    "delay": 0.5, "maxSeconds": 1.0, "fadeOut": 0.1, "peak": 0.5, "gain": 0.5 })");
    const engine::audio::AudioClipPtr clip = ProduceClip(recipe, renderer, "x");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 48000u) << "half a second of silence, cut at one second";
    EXPECT_EQ(clip->At(0, 0), 0.0f);
    // The last frame of the delay: 0.5 * 48000 = 24000 silent frames, numbered 0 to 23999.
    EXPECT_EQ(clip->At(23999, 0), 0.0f);
    EXPECT_NEAR(clip->Peak(), 0.25f, 1e-4) << "normalised to 0.5, then halved";
    EXPECT_NEAR(clip->At(47999, 0), 0.0f, 1e-6) << "faded into the cut";
    for (float sample : clip->Samples()) {
        // Quantise returns a value already on a step unchanged, so equality is the test. ASSERT
        // stops at the first bad sample instead of reporting thousands.
        ASSERT_EQ(sample, Quantise(sample)) << "every sample sits on a 16-bit step";
    }

    const ClipRecipe mix = Recipe(R"({ "mix": [
        { "synth": { "length": 0.1, "layers": [ { "wave": "white" } ] } },
        { "score": { "parts": { "p": { "notes": "c4" } } }, "delay": 0.2 } ] })");
    const engine::audio::AudioClipPtr mixed = ProduceClip(mix, renderer, "x");
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->Channels(), 2) << "a stereo part makes the mix stereo";
    // The noise ends at 0.1 seconds. The note starts at 0.2 and lasts 0.1 with the fake renderer,
    // so the mix runs for 0.3 seconds, or 14400 frames.
    EXPECT_EQ(mixed->Frames(), static_cast<std::size_t>(0.3 * 48000)) << "the later part sets the length";
}

}  // namespace
}  // namespace audio::test
