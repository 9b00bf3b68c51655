// Sprite atlases: rasterising SVGs, packing, metadata, and reloading without leaking textures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>

#include "engine/render/null/null_device.h"
#include "engine/render/sdl/sdl_device.h"
#include "engine/render/sdl/svg_rasterizer.h"
#include "engine/render/sprite_atlas.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::render::test {
namespace {

// Loads a folder of SVG files with their metadata into packed textures, and checks the sprites
// that come out. Tests that only read use this folder directly, while those that edit or delete
// files work on a per-test copy. A sprite handed out by Get is shared with the atlas, so several
// tests hold one across Reload or Unload and watch its contents change. Most run on the null
// device, the reload test also on SDL, and the last test exercises the rasteriser without an
// atlas.
const std::filesystem::path ATLAS = TestData("render/atlas");

// A scratch copy of the test atlas that a test may spoil.
class ScratchAtlas : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep test processes running at the same time out of
        // each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("gizmo_atlas_" + std::to_string(::getpid()) + "_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that died before TearDown may have left a folder of this name, and copy_file fails
        // on a file that already exists.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(ATLAS)) {
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
        }
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the test calls Load or Reload. An existing file is overwritten, not appended to.
        std::ofstream(folder / name) << text;
    }

    std::filesystem::path folder;
    // A fixture member, so it outlives the atlas that each test body creates on it.
    NullDevice device;
};

TEST(SpriteAtlasTest, LoadsEverySvgWithItsMetadata) {
    NullDevice device;
    SpriteAtlas atlas(device);
    std::string error;
    ASSERT_TRUE(atlas.Load(ATLAS, AtlasScale::Lo, &error)) << error;
    EXPECT_EQ(atlas.Names(), (std::vector<std::string>{"blue", "ghost", "halves", "pin", "red"}));
    EXPECT_TRUE(atlas.warnings().empty());
    EXPECT_EQ(atlas.Get("missing"), nullptr);

    struct Expect {
        const char* name;
        Vec2 size, pivot;
        int pixelWidth;
    };
    // World size is pixels divided by pixels per unit, and that density differs between sprites:
    // at Lo, "red" has 32 pixels for 1 unit, but "pin" has 16 pixels for 1 unit.
    for (const Expect& e :
         {Expect{"red", {1, 1}, {0.5f, 0.5f}, 32}, Expect{"halves", {2, 1}, {0.5f, 0.5f}, 64},
          Expect{"pin", {1, 3}, {0.5f, 0.0f}, 16},
          Expect{"ghost", {0.5f, 0.5f}, {0.5f, 0.5f}, 16}}) {
        SCOPED_TRACE(e.name);
        auto s = atlas.Get(e.name);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->size().x, e.size.x);
        EXPECT_FLOAT_EQ(s->size().y, e.size.y);
        EXPECT_EQ(s->pivot, e.pivot);
        EXPECT_EQ(s->rect.width, e.pixelWidth);  // half of the SVG's width at "Lo"
        EXPECT_EQ(s->texture, atlas.textures().front());
    }
}

TEST(SpriteAtlasTest, HiScaleDoublesThePixelsAndKeepsWorldSizes) {
    NullDevice device;
    SpriteAtlas lo(device), hi(device);
    ASSERT_TRUE(lo.Load(ATLAS, AtlasScale::Lo));
    ASSERT_TRUE(hi.Load(ATLAS, AtlasScale::Hi));
    for (const std::string& name : lo.Names()) {
        SCOPED_TRACE(name);
        // Twice the pixels over an unchanged world size means the pixels per unit must double
        // along with the scale.
        EXPECT_EQ(hi.Get(name)->rect.width, 2 * lo.Get(name)->rect.width);
        EXPECT_FLOAT_EQ(hi.Get(name)->size().x, lo.Get(name)->size().x);
        EXPECT_FLOAT_EQ(hi.Get(name)->size().y, lo.Get(name)->size().y);
    }
    // These two values only bracket the switch, which lies above 1280 and no higher than 1920.
    EXPECT_EQ(ChooseAtlasScale(1280), AtlasScale::Lo);
    EXPECT_EQ(ChooseAtlasScale(1920), AtlasScale::Hi);
    // Nine-slice borders are SVG units in the metadata and texture pixels on the sprite.
    EXPECT_FLOAT_EQ(lo.Get("blue")->borderLeft, 8.0f);
    EXPECT_FLOAT_EQ(hi.Get("blue")->borderLeft, 16.0f);
    EXPECT_FLOAT_EQ(hi.Get("blue")->borderTop, 8.0f);
    EXPECT_TRUE(hi.Get("blue")->sliced());
    EXPECT_FALSE(hi.Get("red")->sliced());
}

TEST(SpriteAtlasTest, ReloadReplacesTexturesWithoutLeakingAndSpritesFollow) {
    std::string error;
    auto sdl = SdlDevice::CreateOffscreen(64, 64, &error);
    ASSERT_NE(sdl, nullptr) << error;
    NullDevice null;
    // The same steps run on a real renderer and on the null device, so the texture counts of both
    // must follow the same rules.
    for (GraphicsDevice* device :
         {static_cast<GraphicsDevice*>(sdl.get()), static_cast<GraphicsDevice*>(&null)}) {
        SpriteAtlas atlas(*device, {2, 140});  // small pages: several textures at Hi
        ASSERT_TRUE(atlas.Load(ATLAS, AtlasScale::Lo, &error)) << error;
        auto red = atlas.Get("red");
        TextureId before = red->texture;
        // The first Load sets the expected count for Lo. The count for Hi is recorded by the first
        // Hi reload below.
        std::map<AtlasScale, std::size_t> texturesAt{{AtlasScale::Lo, device->textureCount()}};

        for (int i = 0; i < 6; ++i) {
            // Even rounds load Hi and odd ones Lo, so the last round, i = 5, leaves the atlas at
            // Lo.
            AtlasScale scale = i % 2 ? AtlasScale::Lo : AtlasScale::Hi;
            ASSERT_TRUE(atlas.Reload(scale, &error)) << error;
            ASSERT_TRUE(atlas.warnings().empty());
            // The device holds nothing but this atlas's textures, so any page left over from the
            // previous scale would make its count larger.
            EXPECT_EQ(device->textureCount(), atlas.textures().size());
            // emplace inserts only when the scale has no entry yet. The first Hi reload therefore
            // compares with itself, and later ones compare with that first count, which exposes
            // slow growth.
            auto [known, fresh] = texturesAt.emplace(scale, device->textureCount());
            EXPECT_EQ(device->textureCount(), known->second) << ScaleName(scale) << " reload " << i;
        }
        // Confirms that the small page size really forced several textures. With a single page the
        // loop would not test releasing more than one.
        EXPECT_GT(texturesAt[AtlasScale::Hi], 1u);
        EXPECT_EQ(atlas.Get("red"), red);  // the same sprite object, updated in place
        EXPECT_NE(red->texture, before);   // on a new texture; the old id is gone for good
        EXPECT_EQ(red->rect.width, 32);    // at the last scale, Lo

        atlas.Unload();
        EXPECT_EQ(device->textureCount(), 0u);
        // The held pointer stays valid after Unload, but the sprite behind it has been emptied, so
        // holders must check empty() before drawing.
        EXPECT_TRUE(red->empty());
        EXPECT_EQ(atlas.Get("red"), nullptr);
    }
}

TEST(SpriteAtlasTest, PackedSpritesNeverOverlapAndStayInsideTheirPage) {
    NullDevice device;
    const int padding = 3;
    SpriteAtlas atlas(device, {padding, 80});
    ASSERT_TRUE(atlas.Load(ATLAS, AtlasScale::Hi));
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (const auto& name : atlas.Names()) sprites.push_back(atlas.Get(name));
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const PixelRect& a = sprites[i]->rect;
        EXPECT_GE(a.x, padding);
        EXPECT_GE(a.y, padding);
        for (std::size_t j = i + 1; j < sprites.size(); ++j) {
            // Rectangles on different pages may share coordinates, so only sprites on the same
            // texture are compared.
            if (sprites[i]->texture != sprites[j]->texture) continue;
            const PixelRect& b = sprites[j]->rect;
            // Each sprite keeps its own padding on every side, so neighbours are at least 2 × 3 =
            // 6 pixels apart along one axis. One axis is enough.
            bool apart = a.x + a.width + padding <= b.x - padding ||
                         b.x + b.width + padding <= a.x - padding ||
                         a.y + a.height + padding <= b.y - padding ||
                         b.y + b.height + padding <= a.y - padding;
            EXPECT_TRUE(apart) << sprites[i]->name << " and " << sprites[j]->name;
        }
        EXPECT_LE(sprites[i]->u1, 1.0f);
        EXPECT_LE(sprites[i]->v1, 1.0f);
    }
}

TEST_F(ScratchAtlas, BrokenSvgIsSkippedWithAWarning) {
    Write("broken.svg", "<svg this is not xml");
    Write("sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)");
    SpriteAtlas atlas(device);
    ASSERT_TRUE(atlas.Load(folder, AtlasScale::Lo));
    // The five good sprites still load: a bad SVG costs only itself and does not fail the whole
    // Load.
    EXPECT_EQ(atlas.spriteCount(), 5u);
    ASSERT_EQ(atlas.warnings().size(), 2u);
    // Checking by index also fixes the order of the warnings: "broken" comes before "sizeless".
    EXPECT_NE(atlas.warnings()[0].find("broken.svg"), std::string::npos);
    EXPECT_NE(atlas.warnings()[1].find("sizeless.svg"), std::string::npos);
}

TEST_F(ScratchAtlas, FailedReloadKeepsTheLoadedSprites) {
    SpriteAtlas atlas(device);
    ASSERT_TRUE(atlas.Load(folder, AtlasScale::Lo));
    std::size_t textures = device.textureCount();
    struct Spoil {
        const char* what;
        std::function<void()> apply;
    };
    // The spoils build up in one folder: each Write replaces the previous atlas.json, and removing
    // the folder comes last because nothing could be written afterwards.
    for (const Spoil& spoil :
         {Spoil{"bad metadata", [&] { Write("atlas.json", "{ \"pixelsPerUnit\": -2 }"); }},
          Spoil{"not JSON", [&] { Write("atlas.json", "{ nope"); }},
          Spoil{"bad pivot", [&] { Write("atlas.json", R"({"sprites": {"red": {"pivot": 1}}})"); }},
          Spoil{"folder gone", [&] { std::filesystem::remove_all(folder); }}}) {
        SCOPED_TRACE(spoil.what);
        spoil.apply();
        std::string error;
        // Asks for Hi while Lo is loaded, so a reload that fails halfway would show up in the
        // scale, the texture count or the width of "red".
        EXPECT_FALSE(atlas.Reload(AtlasScale::Hi, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(atlas.scale(), AtlasScale::Lo);
        EXPECT_EQ(device.textureCount(), textures);
        ASSERT_NE(atlas.Get("red"), nullptr);
        EXPECT_EQ(atlas.Get("red")->rect.width, 32);
    }
}

TEST_F(ScratchAtlas, SpritesRemovedFromTheFolderBecomeEmpty) {
    SpriteAtlas atlas(device);
    ASSERT_TRUE(atlas.Load(folder, AtlasScale::Lo));
    auto blue = atlas.Get("blue");
    std::filesystem::remove(folder / "blue.svg");
    ASSERT_TRUE(atlas.Reload(AtlasScale::Lo));
    // The pointer was taken before the file went away. Reload empties that sprite and drops its
    // name, rather than leaving it on a released texture.
    EXPECT_TRUE(blue->empty());
    EXPECT_EQ(atlas.Get("blue"), nullptr);
    EXPECT_EQ(atlas.spriteCount(), 4u);
}

TEST(SvgRasterizerTest, PixelsComeOutStraightAlphaWithBledEdges) {
    // A half-transparent red disc on a transparent square.
    const char* svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
        <circle cx="8" cy="8" r="6" fill="#ff0000" fill-opacity="0.5"/></svg>)";
    Image image;
    std::string error;
    // Scale 2 turns the 16 × 16 SVG into 32 × 32 pixels, the disc's centre into (16, 16) and its
    // radius into 12.
    ASSERT_TRUE(RasterizeSvg(svg, 2.0f, image, &error)) << error;
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 32);
    const std::uint8_t* centre = image.At(16, 16);
    EXPECT_EQ(centre[0], 255);  // premultiplied would read 128
    EXPECT_EQ(centre[1], 0);
    EXPECT_NEAR(centre[3], 128, 1);
    const std::uint8_t* corner = image.At(0, 0);
    EXPECT_EQ(corner[3], 0);
    // Just outside the disc's edge, left of centre: transparent but red, not black.
    int x = 16 - 12 - 1;
    while (image.At(x, 16)[3] != 0) --x;
    // Filtering blends neighbouring texels, so black in a transparent one would darken the disc's
    // rim. The search starts at x = 3 and steps left past any partly covered pixels.
    EXPECT_EQ(image.At(x, 16)[0], 255);
    EXPECT_FALSE(RasterizeSvg("<svg", 1.0f, image, &error));
}

}  // namespace
}  // namespace engine::render::test
