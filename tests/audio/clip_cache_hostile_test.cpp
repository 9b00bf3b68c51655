// Clip cache entries that are not what their name says: each is a miss, is dropped, and the
// clip stored afterwards takes its place.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "audio/clip_cache.h"
#include "audio/clip_producer.h"
#include "audio/recipe_parser.h"
#include "engine/platform/bounded_file.h"
#include "tests/audio/loader_fixture.h"

namespace audio::test {
namespace {

TEST(ClipCacheHostile, EntriesThatAreNoClipsAreDroppedAndRebuilt) {
    TempFolder folder;
    ClipCache cache(folder.path());
    FakeRenderer renderer;
    const auto clip = ProduceClip(ParseClipRecipe(Json::parse(R"({ "synth": { "preset": "click", "seed": 3 } })"), "."),
                                  renderer, "x");
    ASSERT_NE(clip, nullptr);
    const std::filesystem::path file = folder.path() / ClipCache::FileName(42);
    // A good entry comes first; its size gives the offsets that the damage below is aimed at.
    ASSERT_TRUE(cache.Store(42, *clip));
    const auto size = std::filesystem::file_size(file);
    // Makes sure that offsets 32 and size - 3 both lie within the file and well apart.
    ASSERT_GT(size, 100u);

    struct Case {
        const char* what;
        std::function<void()> make;
    };
    // Returns the damage as a function to be run later. The offset is captured by value, because
    // the parameter is gone by then.
    auto flipAt = [&](std::uintmax_t at) {
        return [&file, at] {
            std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
            bytes.seekg(static_cast<std::streamoff>(at));
            const char was = static_cast<char>(bytes.get());
            // The read moved the position on by one, and a file stream needs a seek between
            // reading and writing.
            bytes.seekp(static_cast<std::streamoff>(at));
            // Flipping the lowest bit changes the byte whatever it was, for instance 0x40 to 0x41;
            // writing a fixed value might not.
            bytes.put(static_cast<char>(was ^ 0x01));
        };
    };
    const Case cases[] = {
        {"a folder (tellg gave INT64_MAX, then bad_alloc)",
         [&] {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
             // With a file inside, the folder cannot be dropped by a plain remove, which fails on
             // a directory that is not empty.
             std::ofstream(file / "inside") << "x";
         }},
        {"a link to /dev/zero",
         [&] {
             std::filesystem::remove(file);
             std::filesystem::create_symlink("/dev/zero", file);
         }},
        {"larger than any clip",
         [&] { std::filesystem::resize_file(file, engine::platform::FileCaps::CLIP + 1); }},
        {"one sample bit flipped (plays as a click without the checksum)", flipAt(size - 3)},
        {"the checksum flipped", flipAt(32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_EQ(cache.Load(42, "x"), nullptr);
        // symlink_status looks at the link itself. Following it would report on /dev/zero, which
        // exists even after the link is dropped.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file))) << "dropped";
        // Also prepares the next case, which damages the entry stored here.
        ASSERT_TRUE(cache.Store(42, *clip)) << "rebuilt in its place";
        const auto back = cache.Load(42, "x");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Samples().size(), clip->Samples().size());
    }
}

}  // namespace
}  // namespace audio::test
