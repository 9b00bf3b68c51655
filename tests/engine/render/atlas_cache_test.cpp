// The atlas raster cache and threaded rasterising: what a load gives must not depend on either.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>

#include "engine/render/atlas_cache.h"
#include "engine/render/atlas_prefetch.h"
#include "engine/render/null/null_device.h"
#include "engine/render/sprite_atlas.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::render::test {
namespace {

// With GIZMO_SOURCE_DIR unset the path is relative, so the tests must then run from the root of
// the source tree.
std::filesystem::path ShippedAtlas(const std::string& theme, const std::string& atlas) {
    const char* root = std::getenv("GIZMO_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "content" / "themes" / theme / "Atlases" /
           atlas;
}

// A null device that keeps every texture's pixels, so two loads can be compared byte for byte.
class PixelDevice : public NullDevice {
  public:
    // The base class gives the id first. Exactly width * height * 4 bytes are copied, 60 for a 5 x
    // 3 texture, so the span must hold at least that many.
    TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override {
        TextureId id = NullDevice::CreateTexture(width, height, rgba);
        if (id != INVALID_TEXTURE)
            pixels_[id].assign(rgba.begin(), rgba.begin() + std::ptrdiff_t{width} * height * 4);
        return id;
    }
    // Drops the copy with the texture, after which Pixels throws for this id, as at() finds no
    // entry.
    void DestroyTexture(TextureId id) override {
        pixels_.erase(id);
        NullDevice::DestroyTexture(id);
    }
    const std::vector<std::uint8_t>& Pixels(TextureId id) const { return pixels_.at(id); }

  private:
    std::map<TextureId, std::vector<std::uint8_t>> pixels_;
};

// Everything a load decides: every sprite but for its texture id (which page it is on instead),
// every page's pixels, and the warnings.
struct Shot {
    // Two loads on one device can get different texture ids, so the page index is compared
    // instead. The comparison is exact, floats included.
    struct Cut {
        std::size_t page;
        PixelRect rect;
        float u0, v0, u1, v1;
        Vec2 pivot;
        float pixelsPerUnit, borders[4];
        bool operator==(const Cut&) const = default;
    };
    std::map<std::string, Cut> sprites;
    std::vector<std::vector<std::uint8_t>> pages;
    std::vector<std::string> warnings;
    bool operator==(const Shot&) const = default;
};

// Copies what it needs out of the atlas and the device, so the shot stays usable once the atlas is
// destroyed. Call it while the atlas still owns its textures, since their pixels are looked up by
// id.
Shot Take(const SpriteAtlas& atlas, const PixelDevice& device) {
    Shot shot;
    const auto& textures = atlas.textures();
    for (TextureId t : textures) shot.pages.push_back(device.Pixels(t));
    for (const std::string& name : atlas.Names()) {
        const Sprite& s = *atlas.Get(name);
        // The position in textures() is also the index into shot.pages. A texture that is not
        // listed gives textures.size(), one past the last page.
        auto page = static_cast<std::size_t>(
            std::find(textures.begin(), textures.end(), s.texture) - textures.begin());
        Shot::Cut& cut = shot.sprites[name];
        cut = {page, s.rect, s.u0, s.v0, s.u1, s.v1, s.pivot, s.pixelsPerUnit, {}};
        cut.borders[0] = s.borderLeft;
        cut.borders[1] = s.borderBottom;
        cut.borders[2] = s.borderRight;
        cut.borders[3] = s.borderTop;
    }
    shot.warnings = atlas.warnings();
    return shot;
}

// A scratch copy of the test atlas, with a broken file so that warnings travel too, and an
// empty cache folder.
class AtlasCacheTest : public ::testing::Test {
  protected:
    // Builds the folder from nothing, removing any leftover of an earlier process with the same
    // id. The cache folder itself is not created here. The broken file makes a load of the
    // untouched copy give one warning, which tests below count on.
    void SetUp() override {
        // Unique per process: two builds' test runs may run this test at the same time.
        root = std::filesystem::temp_directory_path() /
               ("gizmo_atlas_cache_" + std::to_string(::getpid()) + "_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        folder = root / "art";
        cache = root / "cache";
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(TestData("render/atlas")))
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
        Write("broken.svg", "<svg this is not xml");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << text;
    }
    // The shot of a load without any cache: what every cached load must reproduce.
    Shot Fresh(AtlasScale scale, SpriteAtlas::Options options = {}) {
        SpriteAtlas atlas(device, options);
        EXPECT_TRUE(atlas.Load(folder, scale));
        return Take(atlas, device);
    }
    // Loads through the cache; `hit` says whether it came from there. The pages are on disk
    // when this returns.
    Shot Cached(AtlasScale scale, bool& hit, SpriteAtlas::Options options = {}) {
        // A new atlas each time, so a second call has to find the pages on disk. WaitForCache
        // keeps that call from racing the write and lets CacheFiles count finished files.
        SpriteAtlas atlas(device, options);
        std::string error;
        EXPECT_TRUE(atlas.Load(folder, scale, cache, &error)) << error;
        hit = atlas.fromCache();
        atlas.WaitForCache();
        return Take(atlas, device);
    }
    // A missing folder counts as no files. Sorted because directory iteration has no set order.
    std::vector<std::filesystem::path> CacheFiles() const {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(cache))
            for (const auto& entry : std::filesystem::directory_iterator(cache))
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    std::filesystem::path root;
    std::filesystem::path folder;
    std::filesystem::path cache;
    PixelDevice device;
};

// Runs each case as a load without cache, a miss and a hit, all three equal. The last case uses Hi
// again with padding 3 and pages of 140, so it must miss the Hi entry stored just before.
TEST_F(AtlasCacheTest, HitGivesTheSpritesAndPixelsOfAFreshLoad) {
    struct Case {
        const char* what;
        AtlasScale scale;
        SpriteAtlas::Options options;
    };
    for (const Case& c : {Case{"Lo", AtlasScale::Lo, {}}, Case{"Hi", AtlasScale::Hi, {}},
                          Case{"Hi on small pages", AtlasScale::Hi, {3, 140}}}) {
        SCOPED_TRACE(c.what);
        Shot fresh = Fresh(c.scale, c.options);
        ASSERT_EQ(fresh.warnings.size(), 1u);
        bool hit = true;
        EXPECT_EQ(Cached(c.scale, hit, c.options), fresh);
        EXPECT_FALSE(hit);
        EXPECT_EQ(Cached(c.scale, hit, c.options), fresh);
        EXPECT_TRUE(hit);
    }
    // Two scales, one file each: the small pages' file replaced the first Hi one.
    EXPECT_EQ(CacheFiles().size(), 2u);
}

// The changes pile up in one folder: each starts from the art the previous one left. A round loads
// the old art, applies its change, draws a reference, then expects a miss followed by a hit, both
// equal to that reference.
TEST_F(AtlasCacheTest, ChangedArtMissesAndShowsTheChange) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    bool hit = false;
    for (const Change& change :
         {Change{"an SVG's colour",
                 [&] {
                     Write("red.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" )"
                                      R"(height="64" viewBox="0 0 64 64"><rect width="64" )"
                                      R"(height="64" fill="#00ff00"/></svg>)");
                 }},
          Change{"a renamed SVG",
                 [&] { std::filesystem::rename(folder / "ghost.svg", folder / "spook.svg"); }},
          Change{"a new SVG",
                 [&] { std::filesystem::copy_file(folder / "red.svg", folder / "red2.svg"); }},
          Change{"atlas.json", [&] { Write("atlas.json", R"({"pixelsPerUnit": 32})"); }},
          Change{"a broken SVG mended", [&] {
                     std::filesystem::copy_file(folder / "pin.svg", folder / "broken.svg",
                                                std::filesystem::copy_options::overwrite_existing);
                 }}}) {
        SCOPED_TRACE(change.what);
        Shot before = Cached(AtlasScale::Lo, hit);
        change.apply();
        Shot fresh = Fresh(AtlasScale::Lo);
        // Makes sure the change shows in a drawn load; were the two equal, a stale cache entry
        // would pass unnoticed.
        ASSERT_NE(fresh, before);
        EXPECT_EQ(Cached(AtlasScale::Lo, hit), fresh);
        EXPECT_FALSE(hit);
        EXPECT_EQ(Cached(AtlasScale::Lo, hit), fresh);
        EXPECT_TRUE(hit);
        // The older art's file is gone: one file for the folder at this scale.
        EXPECT_EQ(CacheFiles().size(), 1u);
    }
}

// The cache keeps an entry per scale, and other packing options replace the entry of their scale.
// Padding 5 at Lo must miss, and storing it must leave the Hi entry to be hit.
TEST_F(AtlasCacheTest, ScalesAndPackingKeepTheirOwnEntries) {
    bool hit = false;
    Shot lo = Cached(AtlasScale::Lo, hit);
    Shot hi = Cached(AtlasScale::Hi, hit);
    EXPECT_FALSE(hit);
    EXPECT_EQ(CacheFiles().size(), 2u);
    Shot padded = Cached(AtlasScale::Lo, hit, {5, 2048});
    EXPECT_FALSE(hit) << "the padding changes the pixels";
    EXPECT_NE(padded, lo);
    EXPECT_EQ(Cached(AtlasScale::Hi, hit), hi);
    EXPECT_TRUE(hit) << "storing at Lo leaves the Hi entry alone";
    // The thread count changes nothing, so it is no part of the key.
    EXPECT_EQ(Cached(AtlasScale::Hi, hit, {2, 2048, 1}), hi);
    EXPECT_TRUE(hit);
}

TEST_F(AtlasCacheTest, DamagedFilesAreMissesAndGetReplaced) {
    bool hit = false;
    const Shot fresh = Cached(AtlasScale::Lo, hit);
    ASSERT_EQ(CacheFiles().size(), 1u);
    const std::filesystem::path file = CacheFiles().front();
    std::vector<char> good(std::filesystem::file_size(file));
    std::ifstream(file, std::ios::binary)
        .read(good.data(), static_cast<std::streamsize>(good.size()));
    const std::size_t size = good.size();
    // Keeps the offsets up to 40 inside the file and clear of those counted from its end.
    ASSERT_GT(size, 200u);

    struct Damage {
        const char* what;
        std::function<void(std::vector<char>&)> apply;
    };
    // XOR with 0x10 turns one bit over, so the byte differs whatever it held; writing a set value
    // might change nothing.
    auto flip = [](std::size_t at) { return [at](std::vector<char>& b) { b[at] ^= 0x10; }; };
    for (const Damage& damage : {
             // The offsets follow the layout that the forged file below writes out: 16 bytes of
             // magic, version and key, three counts up to 28, then 8 bytes per page. With one page
             // the first name's length is at 36 and the name at 40. The checksum fills the last 8
             // bytes, so size - 12 falls just before it.
             Damage{"empty", [](std::vector<char>& b) { b.clear(); }},
             Damage{"magic only", [](std::vector<char>& b) { b.resize(4); }},
             Damage{"cut in the header", [](std::vector<char>& b) { b.resize(30); }},
             Damage{"cut in half", [size](std::vector<char>& b) { b.resize(size / 2); }},
             Damage{"last byte lost", [size](std::vector<char>& b) { b.resize(size - 1); }},
             Damage{"a byte too many", [](std::vector<char>& b) { b.push_back(0); }},
             Damage{"other magic", flip(0)},
             Damage{"other version", flip(4)},
             Damage{"a page's width", flip(28)},
             Damage{"a sprite's name", flip(40)},
             Damage{"a pixel", flip(size / 2)},
             Damage{"near the end", flip(size - 12)},
             Damage{"the checksum", flip(size - 1)},
             Damage{"all zeros", [](std::vector<char>& b) { std::fill(b.begin(), b.end(), 0); }},
         }) {
        SCOPED_TRACE(damage.what);
        // Starts from the sound bytes again, so one kind of damage is tested at a time. The write
        // below truncates, or a shorter copy would keep the old file's tail.
        std::vector<char> bytes = good;
        damage.apply(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        EXPECT_EQ(Cached(AtlasScale::Lo, hit), fresh);
        EXPECT_FALSE(hit);
        // Drawn afresh and stored over the damaged file.
        EXPECT_EQ(Cached(AtlasScale::Lo, hit), fresh);
        EXPECT_TRUE(hit);
    }
}

// Files that are whole and sealed but describe an atlas that cannot be right are misses too.
TEST_F(AtlasCacheTest, SealedFilesOfImpossibleAtlasesAreMisses) {
    AtlasCache store(cache);
    // Two pages whose pixels mix long runs, clear stretches and noise, as run-length coding meets.
    auto good = [] {
        PackedAtlas a;
        // Page 0 takes 5 * 3 * 4 = 60 bytes, hence offset 60 for page 1, which takes 70 * 2 * 4 =
        // 560.
        a.pages = {{5, 3, 0}, {70, 2, 60}};
        a.pixelBytes = 60 + 70 * 2 * 4;
        a.pixels = std::make_unique<std::uint8_t[]>(a.pixelBytes);
        // Bytes 0 to 99 are clear: all of page 0 and the first 10 pixels of page 1. Up to 299 come
        // 50 equal pixels of 0xAB, then 80 pixels with bytes from 0 to 4, where neighbouring
        // pixels differ.
        for (std::size_t i = 0; i < a.pixelBytes; ++i)
            a.pixels[i] = i < 100 ? 0 : i < 300 ? 0xAB : static_cast<std::uint8_t>(i * 7 % 5);
        // Lies on page 1 from x 1 to 61 of 70 and fills both rows, so changing one field is enough
        // to push it off the page.
        a.sprites.push_back({"dot", 1, {1, 0, 60, 2}});
        a.sprites.back().border[2] = 3;
        a.warnings = {"broken.svg: cannot parse"};
        return a;
    };
    ASSERT_TRUE(store.Store(folder, AtlasScale::Lo, 7, good()));
    auto back = store.Load(folder, AtlasScale::Lo, 7);
    ASSERT_TRUE(back);
    PackedAtlas expected = good();
    for (std::size_t p = 0; p < 2; ++p) {
        auto got = back->PageBytes(p), want = expected.PageBytes(p);
        EXPECT_TRUE(std::equal(got.begin(), got.end(), want.begin(), want.end())) << "page " << p;
    }
    EXPECT_EQ(back->sprites.front().rect, (PixelRect{1, 0, 60, 2}));
    EXPECT_EQ(back->sprites.front().border[2], 3.0f);
    EXPECT_EQ(back->warnings, expected.warnings);
    EXPECT_FALSE(store.Load(folder, AtlasScale::Lo, 8)) << "another key";
    EXPECT_FALSE(store.Load(folder, AtlasScale::Hi, 7)) << "another scale";

    struct Flaw {
        const char* what;
        std::function<void(PackedAtlas&)> apply;
    };
    // The rectangles are measured against the 70 x 2 page: width 70 from x 1 ends at 71, and y 1
    // with height 2 ends at 3. Page 2 is one past the last index.
    for (const Flaw& flaw : {
             Flaw{"no sprite", [](PackedAtlas& a) { a.sprites.clear(); }},
             Flaw{"no page",
                  [](PackedAtlas& a) {
                      // The sprites go too; otherwise the dot would name a page that is not there,
                      // which is the next flaw.
                      a.pages.clear();
                      a.sprites.clear();
                  }},
             Flaw{"a page that is not there", [](PackedAtlas& a) { a.sprites[0].page = 2; }},
             Flaw{"wider than its page", [](PackedAtlas& a) { a.sprites[0].rect.width = 70; }},
             Flaw{"below its page", [](PackedAtlas& a) { a.sprites[0].rect.y = 1; }},
             Flaw{"left of its page", [](PackedAtlas& a) { a.sprites[0].rect.x = -1; }},
             Flaw{"no pixels", [](PackedAtlas& a) { a.sprites[0].rect.height = 0; }},
             Flaw{"no name", [](PackedAtlas& a) { a.sprites[0].name.clear(); }},
             Flaw{"no pixels per unit", [](PackedAtlas& a) { a.sprites[0].pixelsPerUnit = 0; }},
         }) {
        SCOPED_TRACE(flaw.what);
        PackedAtlas flawed = good();
        flaw.apply(flawed);
        // Store is expected to accept the flawed atlas and replace the earlier file under the same
        // key, so the miss has to come from the checks in Load.
        ASSERT_TRUE(store.Store(folder, AtlasScale::Lo, 7, flawed));
        EXPECT_FALSE(store.Load(folder, AtlasScale::Lo, 7));
    }
}

// What stands in a cache file's place and is no cache file: dropped and rebuilt, never fatal.
TEST_F(AtlasCacheTest, EntriesThatAreNoCacheFilesAreDroppedAndRebuilt) {
    bool hit = false;
    const Shot fresh = Cached(AtlasScale::Lo, hit);
    ASSERT_EQ(CacheFiles().size(), 1u);
    const std::filesystem::path file = CacheFiles().front();
    // Read before the file is replaced: the forged file borrows its first 16 bytes, and with them
    // the key this art is looked up by.
    std::vector<std::uint8_t> good(std::filesystem::file_size(file));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(good.data()), static_cast<std::streamsize>(good.size()));

    // A sealed file (right key, right checksum) of 256 pages of 32768 x 32768, each one run:
    // a few kilobytes claiming a terabyte of pixels.
    auto forged = [&] {
        std::vector<std::uint8_t> b(good.begin(), good.begin() + 16);  // magic, version, key
        // Writes the lowest byte first, so 256 becomes 0, 1, 0, 0 on any host.
        auto u32 = [&b](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        u32(256), u32(1), u32(0);
        for (int p = 0; p < 256; ++p) u32(32768), u32(32768);
        // The one sprite: name length 1, the name x, page 0, a 1 x 1 rectangle, then eleven floats
        // for texture coordinates, pivot, pixels per unit and borders. It fits its page, so the
        // sprite gives no ground for a miss.
        u32(1), b.push_back('x'), u32(0);
        for (std::uint32_t v : {0u, 0u, 1u, 1u}) u32(v);
        for (float v : {0.f, 0.f, 1.f, 1.f, .5f, .5f, 100.f, 0.f, 0.f, 0.f, 0.f}) u32(std::bit_cast<std::uint32_t>(v));
        // One run per page: the high bit marks the run and the rest is its length, 1 << 30 pixels,
        // which is 32768 * 32768. At 4 bytes a pixel, 256 pages come to 2^40 bytes, from a file of
        // 4201.
        for (int p = 0; p < 256; ++p) u32(0x80000000u | (1u << 30)), u32(0xFFFFFFFFu);
        // Covers all the bytes before it and is appended low half first, so the file has to be
        // turned down for what it claims and not for its checksum.
        const std::uint64_t sum = AtlasCache::Checksum(b);
        u32(static_cast<std::uint32_t>(sum)), u32(static_cast<std::uint32_t>(sum >> 32));
        return b;
    };
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a folder (tellg gave INT64_MAX)",
         [&] {
             // The file inside makes the folder non-empty, so a plain remove or a rename over it
             // fails; the place needs a recursive removal.
             std::filesystem::create_directory(file);
             std::ofstream(file / "inside") << "x";
         }},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a forged giant", [&] {
             const auto bytes = forged();
             std::ofstream(file, std::ios::binary)
                 .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round ends with a rebuilt cache file, which has to go before the next obstacle
        // takes its path.
        std::filesystem::remove_all(file);
        c.make();
        EXPECT_EQ(Cached(AtlasScale::Lo, hit), fresh);
        EXPECT_FALSE(hit);
        // is_regular_file follows links, so a link to /dev/zero still standing here would fail
        // too.
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << "rebuilt in its place";
        EXPECT_EQ(Cached(AtlasScale::Lo, hit), fresh);
        EXPECT_TRUE(hit);
    }
}

TEST_F(AtlasCacheTest, AnUnusableCacheFolderOnlyCostsTheTime) {
    std::filesystem::create_directories(root);
    std::ofstream(cache) << "a file where the cache folder should be";
    Shot fresh = Fresh(AtlasScale::Lo);
    // The second round must miss as well, since the first had nowhere to store its pages.
    for (int i = 0; i < 2; ++i) {
        bool hit = true;
        EXPECT_EQ(Cached(AtlasScale::Lo, hit), fresh);
        EXPECT_FALSE(hit);
    }
}

// One atlas goes through a chain of loads, and Reload reuses the folder and cache of the last
// Load. The test does not call WaitForCache, so the Lo reload must find the first load's pages
// without its help.
TEST_F(AtlasCacheTest, ReloadGoesThroughTheLastLoadsCache) {
    SpriteAtlas atlas(device);
    ASSERT_TRUE(atlas.Load(folder, AtlasScale::Lo, cache));
    EXPECT_FALSE(atlas.fromCache());
    ASSERT_TRUE(atlas.Reload(AtlasScale::Hi));
    EXPECT_FALSE(atlas.fromCache());
    ASSERT_TRUE(atlas.Reload(AtlasScale::Lo));
    EXPECT_TRUE(atlas.fromCache());
    // Hi has been through the cache already, so a miss here and after the next reload shows that
    // the cache is left out, not that it lacks the entry.
    ASSERT_TRUE(atlas.Load(folder, AtlasScale::Hi));  // no cache asked for: none used
    EXPECT_FALSE(atlas.fromCache());
    ASSERT_TRUE(atlas.Reload(AtlasScale::Hi));
    EXPECT_FALSE(atlas.fromCache());
}

TEST_F(AtlasCacheTest, FileNamesTellFoldersAndScalesApart) {
    // The leading zero checks that the key is padded to 16 hex digits in the name.
    const std::uint64_t key = 0x0123456789abcdefull;
    std::string lo = AtlasCache::FileName(folder, AtlasScale::Lo, key);
    EXPECT_TRUE(engine::platform::Storage::IsSafeName(lo)) << lo;
    EXPECT_EQ(lo.rfind("art-", 0), 0u) << lo;
    EXPECT_NE(lo.find("-Lo-0123456789abcdef.atlas"), std::string::npos) << lo;
    EXPECT_NE(AtlasCache::FileName(folder, AtlasScale::Hi, key), lo);
    // Both folders end in art, so the name has to carry more than the last part of the path.
    EXPECT_NE(AtlasCache::FileName(root / "other" / "art", AtlasScale::Lo, key), lo);
    // Appending an empty path adds a trailing slash, which must not count as another folder.
    EXPECT_EQ(AtlasCache::FileName(folder / "", AtlasScale::Lo, key), lo);
    EXPECT_TRUE(engine::platform::Storage::IsSafeName(
        AtlasCache::FileName(root / "we/ird fold\\er", AtlasScale::Lo, key)));
}

// Threads only change who draws which file: packing and pixels stay bit for bit the same.
TEST(AtlasThreadsTest, ThreadedLoadsEqualTheSerialOne) {
    struct Case {
        const char* what;
        std::filesystem::path folder;
        AtlasScale scale;
    };
    for (const Case& c :
         {Case{"test atlas", TestData("render/atlas"), AtlasScale::Hi},
          Case{"Workshop UI", ShippedAtlas("Workshop", "UI"), AtlasScale::Lo},
          Case{"Midnight parts", ShippedAtlas("Midnight", "Track.Components"), AtlasScale::Hi}}) {
        SCOPED_TRACE(c.what);
        PixelDevice device;
        SpriteAtlas serial(device, {2, 2048, 1});
        ASSERT_TRUE(serial.Load(c.folder, c.scale));
        // The serial atlas stays loaded while the others load on the same device, which works
        // because shots compare page indices rather than texture ids.
        Shot one = Take(serial, device);
        ASSERT_GT(one.sprites.size(), 4u);
        for (int threads : {2, 3, 8, 64}) {
            SCOPED_TRACE(threads);
            SpriteAtlas parallel(device, {2, 2048, threads});
            ASSERT_TRUE(parallel.Load(c.folder, c.scale));
            EXPECT_TRUE(Take(parallel, device) == one);
        }
    }
}

// By name the bad files sort as another broken, broken, sizeless, so indices 0 and 2 pin the
// order. Comparing whole shots holds the four-thread load to the same warnings.
TEST_F(AtlasCacheTest, ThreadedLoadsReportSkippedFilesInFileOrder) {
    Write("another broken.svg", "<svg");
    Write("sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)");
    Shot serial = Fresh(AtlasScale::Lo, {2, 2048, 1});
    ASSERT_EQ(serial.warnings.size(), 3u);
    EXPECT_NE(serial.warnings[0].find("another broken.svg"), std::string::npos);
    EXPECT_NE(serial.warnings[2].find("sizeless.svg"), std::string::npos);
    EXPECT_EQ(Fresh(AtlasScale::Lo, {2, 2048, 4}), serial);
}

}  // namespace
}  // namespace engine::render::test

namespace engine::render::test {
namespace {

// Follows a prefetch from the worker to an installed atlas. The first round's Install stores the
// pages and the second round finds them, so fromCache equals cached in both.
TEST_F(AtlasCacheTest, PrefetchedAtlasesAreWhatALoadGives) {
    const Shot fresh = Fresh(AtlasScale::Lo);
    // First with nothing cached (drawn on the worker, stored when installed), then cached.
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached" : "drawn");
        // The missing folder comes first to show that its failure does not stop the one after it.
        AtlasPrefetch prefetch({root / "missing", folder}, AtlasScale::Lo, cache);
        prefetch.Wait();
        EXPECT_FALSE(prefetch.Take(root / "missing", AtlasScale::Lo)) << "could not be prepared";
        EXPECT_FALSE(prefetch.Take(folder, AtlasScale::Hi)) << "prepared at another scale";
        EXPECT_FALSE(prefetch.Take(root / "other", AtlasScale::Lo)) << "never asked for";
        auto prepared = prefetch.Take(folder, AtlasScale::Lo);
        ASSERT_TRUE(prepared);
        EXPECT_EQ(prepared->fromCache, cached);
        EXPECT_FALSE(prefetch.Take(folder, AtlasScale::Lo)) << "taken already";
        SpriteAtlas atlas(device);
        ASSERT_TRUE(atlas.Install(std::move(*prepared)));
        // Without this wait the second round could start before the pages are on disk.
        atlas.WaitForCache();
        EXPECT_EQ(atlas.fromCache(), cached);
        EXPECT_EQ(atlas.folder(), folder);
        EXPECT_EQ(Take(atlas, device), fresh);
    }
    EXPECT_EQ(CacheFiles().size(), 1u);
}

TEST_F(AtlasCacheTest, APrefetchStoresNothingItself) {
    // Only a device's taking the pages stores them, as for a load: an untaken prefetch (the
    // game quitting during its start, a wrong guess) leaves the cache as it was.
    {
        AtlasPrefetch prefetch({folder}, AtlasScale::Hi, cache);
        // Waits until the work is done, so an empty cache afterwards is not just a matter of
        // timing.
        prefetch.Wait();
    }
    // The temporary is destroyed at the end of the statement without a Wait, so its destructor may
    // meet work still running, here with one folder asked for twice.
    AtlasPrefetch({folder, folder}, AtlasScale::Lo, cache);  // let go at once
    EXPECT_TRUE(CacheFiles().empty());
}

}  // namespace
}  // namespace engine::render::test
